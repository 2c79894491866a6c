// Two programs side by side in one data folder.

#include <csignal>
#include <filesystem>

#include "tests/support/fixtures.h"
#include "tests/support/pty_program.h"

namespace tarvo::test {
namespace {

namespace fs = std::filesystem;

// Text that tells which screen a program is on. The helpers wait for it, so that keys are not
// typed into the wrong screen.
constexpr std::string_view at_menu = " SELECT ";
constexpr std::string_view in_help = "Scroll text";

// The helpers form a chain: open_help starts from the menu, start_editor from the open help, and
// finish_edit from the waiting editor, ending at the menu again. The first two return the program
// so that calls can be nested.
class HelpNeighbours : public FolderTest {
 protected:
  HelpNeighbours() {
    copy_shared_files();
    install_script("nano", R"(echo 'a first line?'; read line; sed -i "1i $line" "$1")");
  }

  static PtyProgram& open_help(PtyProgram& program) {
    return program.wait_for(at_menu).type("{F1}").wait_for(in_help);
  }
  static PtyProgram& start_editor(PtyProgram& program) {
    return program.type("{F2}e").wait_for("a first line?");
  }
  static void finish_edit(PtyProgram& program, const std::string& line) {
    // The new line is the first of the text, which the help shows at row 13.
    program.type(line + '\r').wait_for(13, 2, line);
    close_help(program);
  }
  static void close_help(PtyProgram& program) {
    program.wait_for(in_help).type("{Esc}").wait_for(at_menu);
  }
};

TEST_F(HelpNeighbours, AReaderUndoesNoEditAndThePairKeepsItsPermissions) {
  // Under a usual umask a newly created file would get fewer permissions than 0666, so finding
  // them unchanged shows that a rewrite keeps them.
  for (const char* name : {"tvocontl.HLP", "tvocontl.NDX"}) fs::permissions(name, fs::perms{0666});
  PtyProgram reader({"tvocontl"});
  PtyProgram writer({"tvocontl"});
  open_help(reader);
  for (const char* line : {"one", "two"}) finish_edit(start_editor(open_help(writer)), line);
  // The reader has had the help open since before both edits. Closing it must not put its older
  // text back.
  close_help(reader);
  open_help(reader).wait_for(13, 2, "two").wait_for(14, 2, "one");
  for (const char* name : {"tvocontl.HLP", "tvocontl.NDX"}) {
    EXPECT_EQ(fs::status(name).permissions(), fs::perms{0666});
  }
}

TEST_F(HelpNeighbours, EditsAndSetupsAddUp) {
  PtyProgram first({"tvocontl"});
  PtyProgram second({"tvocontl"});
  open_help(first);
  finish_edit(start_editor(open_help(second)), "one");
  // This help was opened before "one" was added, yet the edit has to build on it: the last line of
  // the test expects both.
  start_editor(first);
  // The setup is saved while the first program's editor is still open, so the end of that edit
  // must not lose it.
  open_help(second).type("{F2}c {Esc}").wait_for("SAVE SETUP").type("\r").wait_for(in_help);
  finish_edit(first, "two");

  // The second still shows the text from before that edit.
  second.type("{F2}r{Left}\rs").wait_for(12, 79, "╕ ");
  close_help(second);
  // The corner in column 79 with a blank after it is the size the second program saved, one column
  // in from the edge.
  open_help(first).wait_for(13, 2, "two").wait_for(14, 2, "one").wait_for(12, 79, "╕ ");
}

TEST_F(HelpNeighbours, ASecondEditIsRefusedUntilTheFirstHasEndedHoweverItEnds) {
  PtyProgram second({"tvopbl"});
  {
    // Leaves the block with its editor still unanswered, so its edit ends without ever being
    // finished. The second, a different program that shares the help, must then get its turn.
    PtyProgram first({"tvocont"});
    start_editor(open_help(first));
    const std::string text = contents("kaldhelp.txt");
    open_help(second).type("{F2}e").wait_for("Help Is Being Edited Elsewhere").type("\r");
    // The refused attempt must leave the text that the first is editing as it was.
    EXPECT_EQ(contents("kaldhelp.txt"), text);
  }
  finish_edit(start_editor(second), "mine");
}

using TreeNeighbours = FolderTest;

TEST_F(TreeNeighbours, ASecondRunForADriveIsRefusedAndAKilledOneHindersNobody) {
  // The read holds the run open between the two lines of output, and the word on the error output
  // tells the test that it has got that far.
  install_script("tvod", R"(printf 'early\r\n'; echo listing >&2; read key; printf 'late\r\n')");
  PtyProgram first({"tvoree"});
  PtyProgram second({"tvoree"});
  const auto expect_refusal = [&second] {
    second.wait_for("Esc To EXIT").type("w\r\rsecond\r");
    second.wait_for("C:\\TVOREE-C.LOG Is In Use Elsewhere.").type(" ");
    // The refused run was given the name "second", but the stored user must still be the first
    // one's.
    EXPECT_EQ(contents("tvouser.id"), "FIRST\x1a\r\n");
  };
  first.wait_for("Esc To EXIT").type("d\r\rfirst\r").wait_for("isting");
  expect_refusal();
  first.type("\r").wait_for(4, 1, "early").wait_for(5, 1, "late").wait_for("Press Any Key");
  // The listing is complete by now, but the first still shows it and so still holds the log.
  expect_refusal();

  // SIGKILL leaves the program no chance to tidy up, so whatever marks the log as in use must not
  // outlive the process.
  first.type(" ").wait_for("Press ENTER Key").type("w\r\r\r").wait_for("isting").signal(SIGKILL);
  first.wait_for_exit();
  second.wait_for("Esc To EXIT")
      .type("d\r\r\r")
      .wait_for("isting")
      .type("\r")
      .wait_for(5, 1, "late");
}

}  // namespace
}  // namespace tarvo::test
