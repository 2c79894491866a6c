/*
 * Finds programs by name and runs them with the terminal handed over. The finders give a host
 * path, or set errno to ENOENT; the running functions take such a path, start a child and give its
 * exit code. The terminal is released before another program or the exit takes over, except for a
 * quiet child, whose output is only read through a pipe.
 */
#include "platform/program.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/environment.h"
#include "platform/internal/child.h"
#include "platform/internal/host_file.h"
#include "platform/internal/patience.h"
#include "platform/names.h"
#include "platform/screen.h"

namespace tarvo::platform {
namespace {

namespace fs = std::filesystem;

bool is_executable(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> path_folders() { return split(setting("PATH").value_or(""), ":"); }

std::nullopt_t not_found() {
  // access() may have left EACCES from a candidate that was passed over, so the reason is set
  // afresh.
  errno = ENOENT;
  return std::nullopt;
}

std::optional<std::string> find_in_its_place(const std::string& name) {
  for (const char* extension : {"", ".COM", ".EXE", ".BAT"}) {
    auto path = host_path(name + extension);
    if (path && is_executable(*path)) return path;
  }
  return not_found();
}

}  // namespace

std::optional<std::string> find_program(std::string_view name) {
  const std::string base(name);
  if (has_drive(name) || name.find_first_of("\\/") != std::string_view::npos) {
    return find_in_its_place(base);
  }
  std::vector<std::string> folders = path_folders();
  folders.insert(folders.begin(), ".");
  folders.push_back(fs::path(command_line().front()).parent_path());
  for (const std::string& folder : folders) {
    // The order differs from find_in_its_place(): with both TOOL and TOOL.EXE in a folder, TOOL
    // finds TOOL.EXE here, while a name with a directory finds TOOL itself.
    for (const char* extension : {".COM", ".EXE", "", ".BAT"}) {
      const fs::path path = fs::path(folder) / match_name(folder, base + extension);
      if (is_executable(path)) return path.string();
    }
  }
  return not_found();
}

std::optional<std::string> find_host_program(std::string_view name) {
  if (name.find('/') != std::string_view::npos) {
    if (is_executable(name)) return std::string(name);
    return not_found();
  }
  for (const std::string& folder : path_folders()) {
    const fs::path path = fs::path(folder) / name;
    if (is_executable(path)) return path.string();
  }
  return not_found();
}

std::optional<int> run(const std::string& path, const Arguments& arguments) {
  release_terminal();
  const auto child = start_child(path, arguments);
  if (!child) return std::nullopt;
  return wait_for_child(*child);
}

std::optional<int> run_and_read(const std::string& path, const Arguments& arguments, Voice voice,
                                const std::function<bool(std::string_view)>& consume) {
  if (voice == Voice::normal) release_terminal();
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return std::nullopt;
  std::optional<int> child;
  {
    // Closed before the wait below. A child that writes on after `consume` has refused then gets a
    // broken pipe instead of blocking for ever on a full one.
    const HostFile reading_end(ends[0]);
    {
      // This copy must be closed before the reading starts, or read() would never report the end
      // of the output.
      const HostFile writing_end(ends[1]);
      child = start_child(path, arguments, {.output = ends[1], .quiet = voice == Voice::quiet});
    }
    if (!child) return std::nullopt;
    // An empty pipe now gives EAGAIN, which hands the waiting to `patience`. With the normal voice
    // read() itself blocks.
    if (voice == Voice::quiet) fcntl(ends[0], F_SETFL, O_NONBLOCK);
    std::string buffer(65536, '\0');
    for (const Patience patience;;) {
      const auto count = read(ends[0], buffer.data(), buffer.size());
      if (count < 0 && errno == EAGAIN) {
        if (!patience.wait(ends[0], POLLIN)) return end_child(*child);
      } else if (count <= 0 || !consume({buffer.data(), to_size(count)})) {
        break;
      }
    }
  }
  return wait_for_child(*child);
}

std::optional<std::string> ending_signal(int exit_code) {
  const int signal = exit_code - signal_exit_base;
  // Ordinary exit codes lie at or below the base, and strsignal() is asked only about numbers
  // below NSIG.
  if (signal <= 0 || signal >= NSIG) return std::nullopt;
  return formatted("signal %d (%s)", signal, strsignal(signal));
}

void replace_program(const std::string& path) {
  release_terminal();
  become(path);
}

void end_program(int exit_code) {
  release_terminal();
  std::exit(exit_code);
}

}  // namespace tarvo::platform
