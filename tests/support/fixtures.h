// The surroundings that every test runs in.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scratch_folder.h"
#include "tests/support/keys.h"
#include "tests/support/memory_console.h"

namespace tarvo::test {

// The current directory is an empty one, "office", and the environment is the same everywhere.
class FolderTest : public testing::Test {
 protected:
  FolderTest();
  ~FolderTest() override;

  // A host path beside the current directory.
  std::string outside(const std::string& name) const { return scratch_.path() + '/' + name; }
  // Puts a shell script of that name on PATH.
  void install_script(const std::string& name, const std::string& body) const;
  // Makes the printer a default queue that accepts jobs, and `lp` a script with that body.
  void install_spooler(const std::string& lp_body) const;

 private:
  platform::ScratchFolder scratch_;
};

// The same with the console in memory, and the clock at 14:05:09 on Friday, 15 March 1991.
class ScreenTest : public FolderTest {
 protected:
  ScreenTest();
  ~ScreenTest() override;

  MemoryConsole console;
};

void set_env(const std::string& name, const std::string& value);

// The help files and the overview, copied into the current directory.
void copy_shared_files();

// Host files, by their exact names.
std::string contents(const std::string& path);
void make_file(const std::string& path, const std::string& bytes);
std::vector<std::string> files_in(const std::string& folder = ".");

// The lines of a text that ends each of them with CR LF.
std::vector<std::string> dos_lines(const std::string& text);

}  // namespace tarvo::test
