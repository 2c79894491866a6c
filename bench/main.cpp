/*
 * Runs the registered benchmarks inside a scratch folder, where their relative file names land.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/scratch_folder.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const tarvo::platform::ScratchFolder folder;
  std::filesystem::current_path(folder.path());
  benchmark::RunSpecifiedBenchmarks();
}
