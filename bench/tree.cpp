// tvod against find, on a tree of 100,000 files.

#include <filesystem>
#include <fstream>

#include "bench/contacts.h"
#include "bench/measure.h"
#include "platform/ascii.h"
#include "platform/program.h"

namespace tarvo::bench {
namespace {

void plant_tree() {
  // The repetitions share one tree, as planting it takes long.
  if (std::filesystem::exists("tree")) return;
  for (const int number : shuffled(standard_size)) {
    // Number 12345 goes to tree/shelf5/folder345. The last three digits settle the shelf too, so
    // there are 1,000 folders of 100 files each.
    const std::string folder = formatted("tree/shelf%d/folder%d", number % 10, number % 1000);
    std::filesystem::create_directories(folder);
    std::ofstream(formatted("%s/letter%d.txt", folder.c_str(), number));
  }
}

double seconds_to_list(const std::string& program, const platform::Arguments& arguments) {
  return seconds_for([&] {
    // The output of both programs is read and thrown away, so neither is charged for a terminal or
    // a disk.
    const auto discard = [](std::string_view) { return true; };
    require(platform::run_and_read(program, arguments, platform::Voice::quiet, discard) == 0,
            "list");
  });
}

void tvod_time_over_finds(benchmark::State& state) {
  plant_tree();
  // Has to be set before tvod runs, since the tree is handed to it as drive D: by this variable.
  setenv("TARVO_DRIVE_D", "tree", 1);
  const std::string find = platform::find_host_program("find").value();
  for (auto _ : state) {
    state.counters["tvod"] = seconds_to_list(TARVO_BIN_DIR "/tvod", {"D:"}) /
                             seconds_to_list(find, {"tree", "-printf", "%p %s %t\n"});
  }
}
BENCHMARK(tvod_time_over_finds)->Apply(few_long_runs);

}  // namespace
}  // namespace tarvo::bench
