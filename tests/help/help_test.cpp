/*
 * Drives the help viewer with a scripted screen and compares the files it leaves behind byte for
 * byte. A typical test builds a pair of text and index files, queues keys, expected screen text
 * and actions on the console, and then calls show(), which plays that queue while the viewer runs.
 * Actions queued with then() run at their place in the script, so a test can replace the editor or
 * start a disk fault halfway through one call. Whatever they capture by reference must therefore
 * live until show() returns. The last test uses the same fixture for files of numbered records.
 */
#include "help/help.h"

#include <filesystem>

#include "help/help_editor.h"
#include "help/help_pair.h"
#include "runtime/text.h"
#include "runtime/window.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/fixtures.h"

namespace tarvo::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

const std::string not_found =
    " ERROR:  Help Message Not Found, F10 To Create         Press <CR> To Continue";

// One topic as it is stored: 13 characters of settings and 27 zeros make a 40-byte header, and the
// text follows up to a form feed. "old\r\n" thus takes 40 + 5 + 1 = 46 bytes. The first four
// settings digits are the row and column in hexadecimal, so 050a puts the corner of the box at (5,
// 10).
std::string entry(const std::string& text, const std::string& settings = "0c01500c02514") {
  return settings + std::string(27, '0') + text + '\f';
}

// Each index record is six bytes: a four-byte offset and a two-byte size. Topic n is found in
// record n, because record 0 belongs to no topic.
std::string index_of(std::initializer_list<std::pair<std::int32_t, std::int16_t>> records) {
  std::string bytes;
  for (const auto& [offset, size] : records) bytes += bytes_of(offset) + bytes_of(size);
  return bytes;
}

class Help : public ScreenTest {
 protected:
  Help() { set_editor_name("edit"); }

  // Writes a pair with two topics: the given text, and "second" behind it for tests that must see
  // whether a neighbour survives.
  static void make_pair(const std::string& text, const std::string& settings = "0c01500c02514") {
    make_file("prog.HLP", entry(text, settings) + entry("second\r\n"));
    // The size counts the form feed but not the 40-byte header, so the next topic starts at 40 +
    // size.
    const auto size = static_cast<std::int16_t>(text.size() + 1);
    make_file("prog.NDX", index_of({{0, 0}, {0, size}, {40 + size, 9}}));
  }

  // Asks for the name in lower case although make_pair() writes upper-case extensions, so each
  // test also relies on names being matched without regard to case.
  static bool show(int topic = 1) { return show_help("prog.hlp", topic); }

  ScopedWindow base{1, 1, 24, 80};
};

TEST_F(Help, F10CreatesAMissingPairAndAMissingTopic) {
  EXPECT_FALSE(show(0));
  console.expect(24, 1, not_found).type("{Esc}\r");
  EXPECT_FALSE(show(2));
  EXPECT_THAT(files_in(), ElementsAre());

  // An index without its text file must not be believed: creating topic 2 replaces it instead of
  // reading offsets out of it.
  make_file("prog.NDX", "left over from another pair of files");
  console.type("{F10}").expect(12, 1, "┌──").type("{Esc}");
  EXPECT_TRUE(show(2));
  console.expect(24, 1, not_found).type("{F10}{Esc}");
  EXPECT_TRUE(show(3));
  // Creating topic 2 in an empty pair also fills topic 1, so there are three blank entries once
  // topic 3 is added. Each is 40 + 3 bytes long, which gives the offsets 0, 43 and 86.
  EXPECT_EQ(contents("prog.HLP"), repeat(entry("\r\n"), 3));
  EXPECT_EQ(contents("prog.NDX"), index_of({{0, 0}, {0, 3}, {43, 3}, {86, 3}}));

  // A directory under the name of the text file makes creation fail even for a user who may write
  // everywhere.
  fs::create_directory("other.HLP");
  console.type("{F10}").expect(24, 1, " ERROR:  Unable To Create Help File").type("{F10}\r");
  EXPECT_FALSE(show_help("other", 1));
}

TEST_F(Help, ScrollsBothWays) {
  // The second line has 200 digits and is wrapped after 131 of them. Row 15 therefore starts with
  // digit 131, a 1, and its last digit, number 199, falls on column 2 + 68 = 70.
  std::string text = "\tx\ty\r\n" + repeat("0123456789", 20) + "\r\n";
  for (int line = 3; line < 30; ++line) text += "line " + std::to_string(line) + "\r\n";
  make_pair(text);
  console.expect(13, 2, "    x   y ").expect(15, 2, "1234567890").expect(15, 70, "9  ");
  console.type("{Right}").expect(13, 2, "x   y ");
  // Each step moves four columns, so 61 steps would reach column 244, far beyond the 131
  // characters of the longest row. Digits can still be seen only because the shift is limited.
  console.type(repeat("{Right}", 60)).expect(14, 2, "2345");
  console.type("{Home}{PgDn}")
      .expect(13, 2, "line 9 ")
      .type("{Down}{Down}{Up}")
      .expect(13, 2, "line 10");
  console.type("{End}{Down}").expect(13, 2, "line 20").expect(22, 2, "*** End of Help ***");
  console.type("{PgUp}").expect(22, 2, "line 20 ").type("{Esc}");
  EXPECT_TRUE(show());
}

TEST_F(Help, ResizingAndMovingStayOnTheScreenAndEscUndoesThem) {
  make_pair("text\r\n");
  const std::string before = contents("prog.HLP");
  console.type("{F2}").expect(16, 3, "│EDIT TEXT    │").type("r{Down}{Right}");
  // Eighty steps are more than the screen allows, so the box must stop at its smallest size, eight
  // columns by three rows. The same number of steps later pushes it against the lower right
  // corner.
  console.type(repeat("{Left}{Up}", 80)).expect(12, 1, "┌──────┐ ").expect(14, 1, "└──────┘ ");
  console.type("\r").expect(15, 4, "MOVE WINDOW").type("\r" + repeat("{Right}{Down}", 80));
  console.expect(22, 73, "│text  │").type("\r").expect(18, 65, "│RESIZE WINDOW│");
  // Esc during a move or a resize puts the box back where it was before that command, not where
  // the window first opened.
  console.type("m{Up}{Left}{Esc}r{Left}{Esc}{Esc}").expect(21, 73, "┌──────┐").type("{Esc}");
  EXPECT_TRUE(show());
  EXPECT_EQ(contents("prog.HLP"), before);
}

TEST_F(Help, SaveSetupRewritesTheHeaderInPlace) {
  make_pair("text\r\n", "050a3c0f62518");
  console.type("{F2}c").expect(7, 14, "╒═").expect(9, 16, "STYLE OF BOX").expect(14, 35, "8");
  console.type("  ").expect(8, 35, "╒══════╕").type("\r {Down}  {End}  {Esc}");
  console.expect(11, 13, "SAVE SETUP").type("\r").expect(5, 10, "╒═").type("{Esc}");
  EXPECT_TRUE(show());
  // Only the last five settings characters differ, as the box was neither moved nor resized. The
  // header keeps its length, so the second topic stays where the index says it is.
  EXPECT_EQ(contents("prog.HLP"), entry("text\r\n", "050a3c0f13712") + entry("second\r\n"));
}

TEST_F(Help, AnEditedTextIsCleanedStoredAndCompactedIntoTheSamePair) {
  make_pair("old\r\n");
  fs::rename("prog.HLP", "PROG.HLP");
  // A left-over work file, longer than the new text, must neither stop the compaction nor leave
  // its tail in the result.
  make_file("prog.ohf", std::string(500, 'x'));
  // The editor adds a tab, a bell, a byte above 127 and a Ctrl-Z. The tab is kept, the next two
  // become blanks and the Ctrl-Z is dropped, which leaves 12 characters and a stored size of 13.
  // The editor's backup file has to disappear as well.
  install_script("edit", R"(cp $1 kaldhelp.bak; printf 'a\tb\007\351\r\n\032' >>$1)");
  console.type("{F2}\r").expect(14, 2, "a   b").type("{Esc}");
  EXPECT_TRUE(show());
  EXPECT_THAT(files_in(), ElementsAre("PROG.HLP", "prog.NDX"));
  EXPECT_EQ(contents("PROG.HLP"), entry("old\r\na\tb  \r\n") + entry("second\r\n"));
  EXPECT_EQ(contents("prog.NDX"), index_of({{0, 0}, {0, 13}, {53, 9}}));
}

TEST_F(Help, ATextMayBeEmptiedOrFillTheWholeBuffer) {
  make_pair("old\r\n");
  install_script("edit", "head -c 9000 /dev/zero | tr '\\0' x >$1");
  console.type("{F2}\r")
      .expect_message("Cannot Read More Than 8191 Bytes, Read Truncated")
      .type("{Esc}");
  EXPECT_TRUE(show());
  // The second editor run records the size of the text it is handed before emptying it, which
  // proves that a text of the full 8191 bytes was stored and read back whole.
  install_script("edit", "wc -c <$1 >size; : >$1");
  console.type("{F2}\r{Esc}");
  EXPECT_TRUE(show());
  EXPECT_EQ(contents("size"), "8191\n");
  EXPECT_EQ(contents("prog.HLP"), entry("") + entry("second\r\n"));
}

TEST_F(Help, TheOldTextSurvivesAnEditThatGoesWrong) {
  make_pair("old\r\n");
  const std::string before = contents("prog.HLP") + contents("prog.NDX");
  set_editor_name("");
  console.type("{F2}\r").expect(10, 31, " Editor Selection ").type("edit\r");
  console.type(" ").then([this] { install_script("edit", "rm $1"); });  // there was no such program
  console.type("{F2}\r").expect_message("Cannot Read kaldhelp.txt ... Help Text Is Unchanged");

  std::string failing;
  int writes_allowed = 0;
  // The counter goes down only for writes to the chosen file. With 0 the first write fails; with 1
  // the first succeeds and the second fails, so the fault strikes when part of the new text is
  // already in the file.
  set_disk_fault([&](std::string_view name, Transfer transfer) {
    return name == failing && transfer == Transfer::write && writes_allowed-- <= 0;
  });
  console.then([&] { failing = "kaldhelp.txt"; });
  console.type("{F2}\r").expect_message("Cannot Write kaldhelp.txt ... Help Text Is Unchanged");
  console.then([&] {
    install_script("edit", "echo new >$1");
    failing = "prog.HLP";
    writes_allowed = 1;
  });
  console.type("{F2}\r").expect_message("write_help() : Write Failed (5)");
  console.expect(13, 2, "old").type("{Esc}");
  EXPECT_TRUE(show());
  EXPECT_EQ(contents("prog.HLP") + contents("prog.NDX"), before);
  EXPECT_THAT(files_in(), ElementsAre("prog.HLP", "prog.NDX"));
}

TEST_F(Help, AnEditorThatFailsStoresNothing) {
  make_pair("old\r\n");
  const std::string before = contents("prog.HLP") + contents("prog.NDX");
  // The editor has changed its file before it fails, so the exit status alone must decide that
  // nothing is stored.
  install_script("edit", "echo half >$1; exit 1");
  console.type("{F2}\r").expect(13, 2, "old").type("{Esc}");
  EXPECT_TRUE(show());
  EXPECT_EQ(contents("prog.HLP") + contents("prog.NDX"), before);
}

TEST_F(Help, ThePairIsLockedWhileItIsUsedButNeverWhileTheUserIsAsked) {
  // Tries the lock under another spelling of the name, since both spellings must mean the same
  // lock. The lock it gets is a temporary and is gone again when the expression ends.
  const auto is_free = [] { return platform::NameLock::take("PROG.hlp").has_value(); };
  make_pair("old\r\n");
  // The 41 in record 0 calls for a compaction when the help is closed, and the offset 9999 of
  // topic 2 makes that compaction end in a message. The lock must be free at that message too.
  make_file("prog.NDX", index_of({{0, 41}, {0, 6}, {9999, 5}}));
  // Used as a probe, not as a fault: it returns false, so each transfer goes through, but it
  // checks that the lock is held at that moment.
  set_disk_fault([&](std::string_view, Transfer) {
    EXPECT_FALSE(is_free());
    return false;
  });
  const auto expect_free = [&] { EXPECT_TRUE(is_free()); };
  console.then(expect_free).expect(24, 1, not_found).type("{F10}");
  console.then(expect_free).type("{F2}s{Esc}");
  console.then(expect_free).expect_message("read_help() : Help Does Not Exist");
  EXPECT_TRUE(show(3));
}

TEST_F(Help, AFailedCompactionKeepsTheOldPair) {
  for (const std::string failing : {"prog.ohf", "prog.onf"}) {
    make_pair("old\r\n");
    // No text is changed here; the nonzero size in record 0 is enough to start a compaction. The
    // faults hit its two new files in turn, and both must be removed without touching the pair.
    make_file("prog.NDX", index_of({{0, 41}, {0, 6}}));
    const std::string before = contents("prog.HLP") + contents("prog.NDX");
    set_disk_fault([failing](std::string_view name, Transfer) { return name == failing; });
    console.type("{Esc}").expect_message("write_help() : Write Failed (5)");
    EXPECT_TRUE(show());
    EXPECT_EQ(contents("prog.HLP") + contents("prog.NDX"), before);
    EXPECT_THAT(files_in(), ElementsAre("prog.HLP", "prog.NDX"));
  }
}

TEST_F(Help, ALostOrCutIndexIsRebuilt) {
  make_pair("first\r\n");
  // The rebuilt index is expected to take over the permissions of the text file, so that others
  // who share the pair can still write to it.
  fs::permissions("prog.HLP", fs::perms{0666});
  const std::string index = contents("prog.NDX");
  for (const bool lost : {true, false}) {
    // Three bytes are less than one six-byte record, so nothing in this index can be used.
    make_file("prog.NDX", "cut");
    if (lost) fs::remove("prog.NDX");
    console.expect(13, 2, "second").type("{Esc}");
    EXPECT_TRUE(show(2));
    EXPECT_EQ(contents("prog.NDX"), index);
    EXPECT_EQ(fs::status("prog.NDX").permissions(), fs::perms{0666});
  }
}

TEST_F(Help, DamageGivesTheDefaultWindowOrAMessage) {
  // Each of these settings has a fault that must bring back the default box at row 12, such as row
  // ff, column 80 with a width of 80, a size of zero, or bytes that are no digits.
  for (const char* settings : {"050a3c0f02510", "ff0a3c0f02514", "0550500f02514", "050a000002514",
                               "050a3c0f92514", "\xff-\xff-\xff-\xff-     "}) {
    make_pair("\ttext", settings);
    console.expect(13, 1, "│    text").type("{Esc}");
    EXPECT_TRUE(show());
  }
  // The text file has 46 + 49 = 95 bytes here. Offset 9999 lies beyond it, -9 cannot be sought,
  // and 90 leaves five bytes for a header of 40. The last record has a sound header but a negative
  // text size.
  const std::tuple<std::int32_t, std::int16_t, const char*> records[] = {
      {9999, 5, "read_hdr() : Help Does Not Exist"},
      {-9, 5, "read_hdr() : Seek Failed (22)"},
      {90, 5, "read_hdr() : Read Failed (0)"},
      {0, -5, "read_help() : Read Failed (0)"}};
  for (const auto& [offset, size, message] : records) {
    make_file("prog.NDX", index_of({{0, 0}, {offset, size}}));
    console.expect_message(message);
    EXPECT_FALSE(show());
  }
}

using Recfiles = Help;

TEST_F(Recfiles, AreAddressedByNumberAndMisuseIsFatal) {
  EXPECT_EQ(recfile_open("r", RecfileMode::existing, 2), no_recfile);
  const int handle = recfile_open("r", RecfileMode::create_if_missing, 2);
  // Record 1 is written before record 0, so a write may go past the end of the file, and the gap
  // is filled later.
  recfile_write(handle, 1, "cd");
  recfile_write(handle, 0, "ab");
  std::string record = "??";
  EXPECT_EQ(recfile_read(recfile_open("R", RecfileMode::create_if_missing, 2), 1, record), 2);
  EXPECT_EQ(record, "cd");

  const auto died = testing::ExitedWithCode(1);
  EXPECT_EXIT(recfile_read(handle, 2, record), died,
              "ABORT \\(6\\): Attempt to Read Data Record Failed.");
  EXPECT_EXIT(recfile_write(9, 0, record), died,
              "ABORT \\(9\\): Attempt to Write to a file before");
  // Opens the file until the handles run out. EXPECT_EXIT does this in a child process, so the
  // handles of the test itself are not used up.
  EXPECT_EXIT(while (recfile_open("r", RecfileMode::existing, 2) >= 0){}, died, "ABORT \\(1\\)");
  recfile_closeall();

  console.expect(10, 31, " Fatal Error ").expect(12, 16, " B.DAT is in use elsewhere.").type("x\r");
  file_in_use("a/b.dat");
}

}  // namespace
}  // namespace tarvo::test
