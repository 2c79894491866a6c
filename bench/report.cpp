// The real listing program, writing a report to disk, against the bare walk of the same log.

#include <filesystem>
#include <fstream>

#include "bench/contacts.h"
#include "bench/measure.h"
#include "tests/support/pty_program.h"

namespace tarvo::bench {
namespace {

double peak_kilobytes(int process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  std::string word;
  // Stops just behind the label, so that the next read takes the number. Without the label or the
  // file that read fails, and the result stays 0.
  while (status >> word && word != "VmHWM:") {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes;
}

void report_time_over_walks(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int fd = filled_log(count);
  setenv("TERM", "xterm", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  for (auto _ : state) {
    const double bare = seconds_for([fd] { walk(fd, firm_key); });
    test::PtyProgram listing({TARVO_BIN_DIR "/tvocontl"});
    // The program is brought to its last question before the clock starts, so neither its start
    // nor its menus are counted.
    listing.wait_for("PRINT THE REPORT").type("pd").wait_for("Output File Name");
    const double report = seconds_for([&] {
      // The menu's text alone does not prove the end; the question must be gone as well.
      listing.type("\r").wait_until("the menu", [&] {
        return listing.shows("Range Selections") && !listing.shows("Output File Name");
      });
    });
    // 10,000 contacts must give more than 3,000,000 bytes, or a report cut short would count as a
    // fast one.
    require(std::filesystem::file_size("OUT.LST") > static_cast<std::uintmax_t>(count) * 300,
            "list");
    state.counters["report"] = report / bare;
    state.counters["peak_kB"] = peak_kilobytes(listing.process());
  }
  require(CLOSE_FILE8(fd) == IOGOOD, "close");
}
BENCHMARK(report_time_over_walks)->Arg(10'000)->Arg(standard_size)->Apply(few_long_runs);

}  // namespace
}  // namespace tarvo::bench
