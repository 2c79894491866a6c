/*
 * Prepares the process for a test: a folder to work in, a known environment and, for screen tests,
 * a fixed clock. These settings belong to the whole process, so the destructors take back the file
 * wrapper and the clock and leave the folder. The environment stays until the next constructor
 * clears it.
 */
#include "tests/support/fixtures.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/clock.h"
#include "platform/file.h"

namespace tarvo::test {

namespace fs = std::filesystem;

FolderTest::FolderTest() {
  umask(022);
  fs::create_directory(outside("office"));
  fs::create_directory(outside("bin"));
  fs::current_path(outside("office"));

  // Cleared before the variables are set, so nothing inherited reaches a test. On PATH, bin comes
  // first, so an installed script hides a system program of the same name.
  clearenv();
  set_env("PATH", outside("bin") + ":" TARVO_BIN_DIR ":/usr/bin:/bin");
  set_env("HOME", outside("home"));
  set_env("TERM", "xterm-256color");
  set_env("LC_ALL", "C.UTF-8");
  set_env("TARVO_PRINTER", outside("printer"));
  // A time zone in which it is about noon, so that no test sees the date change.
  set_env("TZ", "NOON" + std::to_string(std::time(nullptr) / 3600 % 24 - 12));
  // At 15:30 UTC the value is NOON3, and POSIX counts these hours west of Greenwich, so local time
  // is 12:30.
  tzset();
}

FolderTest::~FolderTest() {
  platform::set_file_wrapper({});
  // scratch_ is destroyed after this body, so the process must have left the folder by then.
  fs::current_path("/");
}

void FolderTest::install_script(const std::string& name, const std::string& body) const {
  make_file(outside("bin/" + name), "#!/bin/sh\n" + body + '\n');
  fs::permissions(outside("bin/" + name), fs::perms::owner_all);
}

void FolderTest::install_spooler(const std::string& lp_body) const {
  set_env("TARVO_PRINTER", "");
  install_script("lp", lp_body);
  install_script("lpstat", "[ $1 = -d ] && echo system default destination: q || echo q accepting");
}

ScreenTest::ScreenTest() { platform::set_clock(platform::DateTime{1991, 3, 15, 14, 5, 9, 5}); }

ScreenTest::~ScreenTest() {
  // A test that has failed may have stopped before its last key, so leftovers count only when
  // nothing else went wrong.
  EXPECT_TRUE(HasFailure() || console.script_is_used_up()) << "keys are left over";
  platform::set_clock(std::nullopt);
}

void set_env(const std::string& name, const std::string& value) {
  setenv(name.c_str(), value.c_str(), 1);
}

void copy_shared_files() { fs::copy(TARVO_SHARE_DIR, "."); }

std::string contents(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  // A text in place of an exception lets a comparison fail with the reason in view.
  if (!file) return "(there is no " + path + ")";
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void make_file(const std::string& path, const std::string& bytes) {
  // Made absolute first, because the parent of a bare file name is an empty path.
  fs::create_directories(fs::absolute(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> files_in(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> dos_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = 0; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(text.substr(start), "") << "the last line has no CR LF";
  return lines;
}

}  // namespace tarvo::test
