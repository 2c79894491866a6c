#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <utility>

#include "platform/ascii.h"
#include "platform/environment.h"
#include "platform/internal/child.h"
#include "platform/internal/host_file.h"
#include "platform/program.h"

namespace tarvo::platform {
namespace {

namespace fs = std::filesystem;

// The pipe into a running lp.
class SpoolJob final : public HostFile {
 public:
  SpoolJob(int descriptor, int child) : HostFile(descriptor), child_(child) {}
  ~SpoolJob() override { close(); }

  bool close() override {
    const auto child = std::exchange(child_, std::nullopt);
    if (!child) return false;
    const bool closed = HostFile::close();
    return wait_for_child(*child) == 0 && closed;
  }

 private:
  std::optional<int> child_;
};

std::unique_ptr<File> start_spool_job() {
  const auto lp = find_host_program("lp");
  std::array<int, 2> ends{};
  if (!lp || pipe2(ends.data(), O_CLOEXEC) != 0) return nullptr;
  const HostFile reading_end(ends[0]);
  if (const auto child = start_child(*lp, {}, {.input = ends[0], .quiet = true})) {
    return std::make_unique<SpoolJob>(ends[1], *child);
  }
  const HostFile writing_end(ends[1]);
  return nullptr;
}

std::string answer_of(const std::string& program, const Arguments& arguments) {
  std::string answer;
  const auto exit_code = run_and_read(program, arguments, Voice::quiet, [&](std::string_view text) {
    answer += text;
    return true;
  });
  return exit_code == 0 ? answer : "";
}

bool spooler_is_ready() {
  if (!find_host_program("lp")) return false;
  const auto lpstat = find_host_program("lpstat");
  if (!lpstat) return true;  // only the job itself can tell

  // "system default destination: NAME", where NAME may be QUEUE/INSTANCE
  const auto pieces = split(answer_of(*lpstat, {"-d"}), ":/\n");
  if (pieces.size() < 2 || pieces[0] != "system default destination") return false;
  const auto queue = split(pieces[1]);
  if (queue.empty()) return false;
  const auto state = split(answer_of(*lpstat, {"-a", queue[0]}), " \n");
  return state.size() >= 2 && state[1] == "accepting";
}

bool can_be_written(const fs::path& path) {
  std::error_code error;
  if (fs::exists(path, error)) {
    return !fs::is_directory(path, error) && access(path.c_str(), W_OK) == 0;
  }
  const fs::path folder = fs::absolute(path, error).parent_path();
  return fs::is_directory(folder, error) && access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

bool printer_is_ready() {
  const auto device = setting("TARVO_PRINTER");
  return device ? can_be_written(*device) : spooler_is_ready();
}

std::unique_ptr<File> open_printer() {
  const auto device = setting("TARVO_PRINTER");
  return device ? open_host_file(*device, O_WRONLY | O_CREAT | O_APPEND) : start_spool_job();
}

}  // namespace tarvo::platform
