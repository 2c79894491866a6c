// Each benchmark times two ways of doing one job, in the same run, and reports their ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace tarvo::bench {

double seconds_for(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every benchmark sets up much, so it runs once for each of a few repetitions.
inline void few_long_runs(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kSecond);
}

}  // namespace tarvo::bench
