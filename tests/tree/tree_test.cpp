/*
 * Runs whole passes of the utility, from the menu to the files on disk, with a shell script
 * installed as tvod. A test of a pass first queues keys, screen checks and actions on the console
 * and then calls pass(), which works through them. Files and `run` live on between the passes of
 * one test, so later steps build on earlier ones.
 */
#include "tree/tree.h"

#include <filesystem>

#include "menus/keyboard.h"
#include "platform/ascii.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/fixtures.h"
#include "tree/entry.h"
#include "tree/screens.h"

namespace tarvo::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Tree : public ScreenTest {
 protected:
  Tree() {
    menus::init_runtime();
    fs::create_directory(outside("docs"));
    set_env("TARVO_DRIVE_D", outside("docs"));
    list_lines(1);
  }

  void list_lines(int count) const {
    // `formatted` turns %% into %, so seq gets a plain %g and ends each line with CR LF. A count
    // of 0 prints nothing.
    install_script("tvod", formatted("seq -f 'line %%g\r' %d", count));
  }
  void pass() { tree::tree_menu(run); }

  void expect_failure(const std::string& message) {
    // The check is queued before the key that closes the box, since report_failure waits there
    // with the message still showing.
    console.then(
        [=, this] { EXPECT_THAT(console.row(6), testing::HasSubstr(' ' + message + ' ')); });
    console.expect(7, 28, "To Continue, Press Any Key").type(" ");
    pass();
    EXPECT_FALSE(fs::exists("TVOREE-C.TMP"));
    EXPECT_FALSE(menus::escape_flag());
  }

  tree::Run run;
};

TEST_F(Tree, TheListingHasItsHeadingAndAPageBreakEvery60Lines) {
  for (const int count : {0, 59, 60, 120}) {
    list_lines(count);
    console.type("w\rd:\rj smith\r");
    pass();
    std::string expected = "TVOREE Of Drive C: For J SMITH.  Date/Time:  03-15-1991/14:05:09\r\n";
    for (int line = 1; line <= count; ++line) {
      expected += formatted("%sline %d\r\n", line == 60 || line == 120 ? "\f\r\n" : "", line);
    }
    EXPECT_EQ(contents(outside("docs/TVOREE-C.LOG")), expected + "\f\r\n");
  }
  EXPECT_THAT(files_in(outside("docs")), ElementsAre("TVOREE-C.LOG"));
  EXPECT_EQ(contents("tvouser.id"), "J SMITH\x1a\r\n");
}

TEST_F(Tree, OnlyTheLetterOfADriveIsTaken) {
  console.type("w").expect(7, 6, "D:").expect(8, 6, "  ");
  for (const std::string entry : {"q", "cd", "c: > x", ":", "1", "d:\\"})
    console.type(entry + '\r');
  console.type(repeat("x", 70) + '\r')
      .expect(7, 26, "║   Source Drive:  C   ║    ║   Target Drive:      ║");
  console.type("d\r").expect(7, 55, "   Target Drive:  D").type("e\r{Esc}\r");
  pass();
  // Six bad entries, the row of x and the e for the target ring once each: 6 + 1 + 1 = 8.
  EXPECT_EQ(console.bells, 8);
  EXPECT_EQ(contents("tvouser.id"), "DOCS\x1a\r\n");
  EXPECT_TRUE(fs::exists(outside("docs/TVOREE-D.LOG")));
  EXPECT_FALSE(menus::escape_flag());
}

TEST_F(Tree, TextFromOutsideIsWrittenAndShownAsItIs) {
  const std::string awkward = "A~12B 100% %HOME% <BLINK>";
  install_script("tvod", "printf '%s\\r\\n' '" + awkward + "'");
  console.type("d\r\r" + awkward + '\r').expect(3, 24, awkward).expect(4, 1, awkward);
  // Column 25 holds the closing > of <BLINK>. 0x4E is steady yellow on red, so the mark was shown
  // and not obeyed.
  console.then([this] { EXPECT_EQ(console.attr(4, 25), 0x4E); }).type(" ");
  pass();
  EXPECT_EQ(dos_lines(contents("TVOREE-C.LOG")).at(1), awkward);
  EXPECT_EQ(contents("tvouser.id"), awkward + "\x1a\r\n");
}

TEST_F(Tree, TheDisplayGoesPageByPage) {
  list_lines(20);
  console.type("d\r\rme\r")
      .expect(2, 2, "Line 20 of 20")
      .expect(2, 28, "Press PgDn Key To Continue");
  console.expect(23, 1, "line 20").type("{PgDn}").expect(2, 2, "Line 21 of 20");
  console.expect(3, 1, "TVOREE Of Drive C: For ME.  Date:  03-15-1991")
      .expect(4, 58, "Size Actual Kbytes");
  console.expect(5, 1, "♀").expect(2, 28, "To Continue, Press Any Key").type("{Esc}");
  pass();
  EXPECT_FALSE(menus::escape_flag());

  list_lines(40'000);
  for (const std::string key : {"{Esc}", "x"}) {
    console.type("d\r\r\r").expect(2, 2, "Line 20 of 40,000").type(key);
    pass();
    EXPECT_EQ(menus::escape_flag(), key == "{Esc}");
  }
}

TEST_F(Tree, PrintingAsksUntilThePrinterIsReady) {
  set_env("TARVO_PRINTER", outside("tray/printer"));
  console.type("p\r\r\r").expect(6, 23, "Printer Not Ready Or Does Not Exist.").type("yn");
  pass();
  console.type("p\r\r\r").then([this] { fs::create_directory(outside("tray")); }).type("y");
  pass();
  EXPECT_EQ(contents(outside("tray/printer")), contents("TVOREE-C.LOG"));
}

TEST_F(Tree, EachFailureIsNamedAndTheTemporaryFileGoesAllTheSame) {
  // /dev/full can be opened but fails each write, so the printer counts as ready and the print
  // command is what fails.
  set_env("TARVO_PRINTER", "/dev/full");
  console.type("p\r\r{Esc}");
  expect_failure("Cannot Print C:\\TVOREE-C.LOG.");

  const std::string listing = contents("TVOREE-C.LOG");
  install_script("tvod", "echo half; exit 1");
  console.type("d\r\r\r");
  expect_failure("TVOD Failed Or Could Not Be Run.");
  EXPECT_EQ(contents("TVOREE-C.LOG"), listing);

  for (const std::string name : {"C:\\TVOREE-C.TMP", "C:\\TVOREE-C.LOG", "tvouser.id"}) {
    // In the first round tvod still fails, yet the message must name the file. list_lines(1) then
    // lets the later rounds get as far as the listing.
    set_disk_fault([name](std::string_view file, Transfer) { return file == name; });
    console.type("d\r\r\r");
    expect_failure("Cannot Write " + name + '.');
    list_lines(1);
  }
}

TEST_F(Tree, NoneOfItsFilesIsWrittenThroughALink) {
  make_file("TVOCONT.dat", "records");
  const std::pair<const char*, std::string> cases[] = {{"tvoree-c.log", "C:\\TVOREE-C.LOG"},
                                                       {"tvouser.id", "tvouser.id"}};
  for (const auto& [link, name] : cases) {
    fs::remove(link);
    fs::create_symlink("TVOCONT.dat", link);
    console.type("w\r\r\r");
    expect_failure("Cannot Write " + name + '.');
    fs::remove(link);
  }
  // run_lister first removes whatever has the temporary name, so this link is gone before the file
  // is written.
  fs::create_symlink("TVOCONT.dat", "TVOREE-C.TMP");
  console.type("w\r\r\r");
  pass();

  // A link that is planted at the last moment.
  install_script("tvocmd",
                 "ln -sf TVOCONT.dat TVOREE-C.TMP; exec '" TARVO_BIN_DIR "/tvocmd' \"$@\"");
  // The script puts the link in place after run_lister has made its file and just before the real
  // tvocmd opens it. Both the redirection and run_lister's extra line are then refused, so the
  // message names the file.
  console.type("w\r\r\r");
  expect_failure("Cannot Write C:\\TVOREE-C.TMP.");
  EXPECT_EQ(contents("TVOCONT.dat"), "records");
}

TEST_F(Tree, TheFreeSpaceWarningFillsItsBox) {
  run.target_drive = "A";
  console.expect(6, 14, "║    Drive A: May Not Have Sufficient Free Space.    ║");
  console.expect(7, 14, "║If Floppy Selected, Replace And Press Y To Continue.║").type("{Esc}n");
  EXPECT_FALSE(tree::free_space_warning(run));
}

#ifndef TARVO_SANITIZE  // the sanitizer's allocator has its own way of running out
TEST_F(Tree, RunningOutOfMemoryEndsWithCode8) {
  const auto exhaust = [this] {
    // 2^60 bytes is more than memory can give but below the string's own limit, so this ends in
    // bad_alloc and not in length_error.
    console.then([this] { run.user_id.reserve(std::size_t{1} << 60); });
    tree::tree_main();
  };
  EXPECT_EXIT(exhaust(), testing::ExitedWithCode(8), "Allocation Error\n$");
}
#endif

TEST_F(Tree, FreeSpaceFitsThePanel) {
  const std::pair<std::int64_t, const char*> cases[] = {{999'999'999, "999,999,999"},
                                                        {1'000'000'000, "953 MB"},
                                                        {10'000'000LL << 20, "9,765 GB"},
                                                        {INT64_MAX, "8,388,607 TB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(tree::free_space_text(bytes), text);
}

}  // namespace
}  // namespace tarvo::test
