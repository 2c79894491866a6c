/*
 * Runs the file, drive, program and printer functions of the platform on real files in a test
 * folder. Files, Programs and Printer are the same fixture under three names, and outside() gives
 * paths beyond the current folder. Environment variables decide what drive D and the printer are,
 * and scripts play lp and lpstat, so a test changes the spooler's answer by installing another
 * script.
 */
#include <sys/resource.h>

#include <filesystem>

#include "platform/drives.h"
#include "platform/file.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "tests/support/fixtures.h"

namespace tarvo::test {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using testing::ElementsAre;

using Files = FolderTest;

// An exact spelling wins, and otherwise case is ignored. That is why create_new refuses old.dat,
// and why the rename replaces OLD.DAT under its existing spelling instead of adding a second file.
TEST_F(Files, AreFoundWhateverTheirCaseAndKeepTheirSpelling) {
  make_file("OLD.DAT", "old");
  make_file("both.x", "lower");
  make_file("BOTH.X", "upper");
  EXPECT_EQ(read_file("Old.dat"), "old");
  EXPECT_EQ(read_file("both.x"), "lower");
  EXPECT_EQ(read_file("BOTH.X"), "upper");
  EXPECT_FALSE(open_file("old.dat", Open::create_new));

  ASSERT_TRUE(write_file("New.Tmp", "new"));
  ASSERT_TRUE(rename_file("NEW.TMP", "old.dat"));
  EXPECT_THAT(files_in(), ElementsAre("BOTH.X", "OLD.DAT", "both.x"));
  EXPECT_EQ(contents("OLD.DAT"), "new");
}

TEST_F(Files, NoDrivePathLeadsOutOfItsFolder) {
  make_file(outside("secret"), "secret");
  make_file(outside("My Documents/Sub/a.txt"), "inside");
  fs::create_symlink(outside("secret"), outside("My Documents/link"));
  fs::create_symlink(outside("not yet"), outside("My Documents/dangling"));
  set_env("TARVO_DRIVE_D", outside("My Documents"));

  EXPECT_EQ(read_file("d:\\SUB\\..\\sub\\A.TXT"), "inside");
  // A path may use .. as long as it stays below the drive's folder. The dangling link matters
  // because writing through it would create its target outside, and D:\none checks that a missing
  // folder does not hide the climb after it.
  for (const char* name : {"D:\\..\\secret", "D:../secret", "D:\\sub\\..\\..\\secret", "D:\\link",
                           "D:\\dangling", "D:\\none\\..\\..\\secret", "C:\\..\\secret", "E:\\x"}) {
    EXPECT_FALSE(write_file(name, "spoilt")) << name;
  }
  EXPECT_EQ(contents(outside("secret")), "secret");
  EXPECT_FALSE(fs::exists(outside("not yet")));

  // The label is the folder's name in capitals, cut to 11 characters, so the final S is lost.
  EXPECT_EQ(drive_label('d'), "MY DOCUMENT");
  EXPECT_EQ(drive_label('C'), "OFFICE");
  EXPECT_FALSE(drive_free_space('E'));
}

TEST_F(Files, ASizeLimitIsAnErrorAndNoSignal) {
  // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default kills the process. The limit is set
  // in the child of the death test, and exit code 0 means that write_file returned false.
  const auto write_past_limit = [] {
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::_Exit(write_file("big", std::string(5000, 'x')) ? 1 : 0);
  };
  EXPECT_EXIT(write_past_limit(), testing::ExitedWithCode(0), "");
}

using Programs = FolderTest;

TEST_F(Programs, AreSoughtHereFirstAndCountOnlyWhenExecutable) {
  install_script("tool", "exit 1");
  make_file("TOOL.COM", "not executable");
  EXPECT_EQ(run(find_program("tool").value(), {}), 1);

  install_script("two", "exit $(($# + 10))");
  fs::copy(outside("bin/two"), "Tool.bat");
  // The script exits with 10 plus its number of arguments, so 12 shows that both arrived whole,
  // with no shell splitting or expanding them.
  EXPECT_EQ(run(find_program("tool").value(), {"a b", "$(c); *"}), 12);
  fs::copy(outside("bin/tool"), "tool.exe");
  EXPECT_EQ(find_program("tool"), "./tool.exe");
  EXPECT_FALSE(find_program("nonesuch"));
}

using Printer = FolderTest;

// The result of close counts too, since a spooler's failure may not be known before then.
bool print(std::string_view text) {
  const auto job = open_printer();
  return job && job->write(text) && job->close();
}

TEST_F(Printer, AFileIsAppendedTo) {
  EXPECT_TRUE(printer_is_ready());
  EXPECT_TRUE(print("one") && print("two"));
  EXPECT_EQ(contents(outside("printer")), "onetwo");
  set_env("TARVO_PRINTER", outside("no such folder/printer"));
  EXPECT_FALSE(printer_is_ready());
}

TEST_F(Printer, TheSpoolerIsReadyWhenItsDefaultQueueAcceptsJobs) {
  set_env("TARVO_PRINTER", "");
  install_script("lp", "cat >job");
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"system default destination: laser", "laser accepting requests since today", true},
      {"system default destination: laser", "laser not accepting requests since today", false},
      {"no system default destination", "laser accepting requests since today", false}};
  for (const auto& [destination, state, ready] : cases) {
    // With -d the script names the default queue, and with other options it gives the queue's
    // state. In the third case the state alone would pass, but there is no default.
    install_script("lpstat", "[ $1 = -d ] && echo " + destination + " || echo " + state);
    EXPECT_EQ(printer_is_ready(), ready) << destination << ", " << state;
  }
  EXPECT_TRUE(print("page"));
  EXPECT_EQ(contents("job"), "page");
  install_script("lp", "exit 1");
  // This lp exits without reading. A million bytes are more than a pipe normally holds, while a
  // single x fits, so there the failure has to come from lp's exit status.
  EXPECT_FALSE(print(std::string(1'000'000, 'x')));
  EXPECT_FALSE(print("x"));
}

TEST_F(Printer, LpGetsSheetsThatBeginWithTextAndAPitchThatFitsBothPapers) {
  set_env("TARVO_PRINTER", "");
  install_script("lp", "echo \"$*\" >options; cat >job");
  EXPECT_TRUE(print("\r\n\f\r\n"));
  // Neither options nor job exists, so lp was not even started for a job of blank sheets.
  EXPECT_THAT(files_in(), ElementsAre());

  // Blank sheets go, as do blank lines at the top and bottom of a sheet, but blank lines between
  // text and leading spaces stay. The last case turns code page 437 bytes into UTF-8.
  const std::pair<const char*, const char*> cases[] = {
      {"\r\n\fone\r\n\r\n two\r\n\r\n\fthree\r\n\r\n", "one\r\n\r\n two\r\n\fthree\r\n"},
      {"one\r\n\f\r\n\f\r\ntwo\r\n\f\r\n", "one\r\n\ftwo\r\n"},
      {"JOS\x82\xe1\r\n", "JOSéß\r\n"}};
  for (const auto& [bytes, job] : cases) {
    EXPECT_TRUE(print(bytes));
    EXPECT_EQ(contents("job"), job);
  }
  EXPECT_EQ(contents("options"), "-o cpi=11 -o lpi=7\n");
}

}  // namespace
}  // namespace tarvo::test
