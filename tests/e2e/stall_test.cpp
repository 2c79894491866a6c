/*
 * Checks that nobody is trapped by a printer that takes no data. The fixture makes the output a
 * pipe that is already full, so the first write to it blocks. The tests then press Esc or take the
 * terminal away, and expect the program to give up the report, or itself, instead of waiting on.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/fixtures.h"
#include "tests/support/pty_program.h"

namespace tarvo::test {
namespace {

constexpr std::string_view incomplete = "Printing Error ... Report Is Incomplete";

// OUT.LST, which is the printer too, is a full pipe whose reader has stopped reading.
class StalledPrinter : public FolderTest {
 protected:
  StalledPrinter() {
    mkfifo("OUT.LST", 0600);
    // Opened for both directions, the pipe has a reader and a writer at once, so on Linux the open
    // does not wait and later writers block instead of failing. O_NONBLOCK makes the filling loop
    // end when the pipe is full, and O_CLOEXEC keeps the descriptor out of the programs started.
    reader_ = open("OUT.LST", O_RDWR | O_NONBLOCK | O_CLOEXEC);
    while (write(reader_, "x", 1) == 1) {
    }
    set_env("TARVO_PRINTER", "OUT.LST");
  }
  ~StalledPrinter() override { close(reader_); }

 private:
  int reader_ = -1;
};

TEST_F(StalledPrinter, EscGivesTheMenuBack) {
  PtyProgram listing({"tvocontl"});
  // Once to the printer and once to the file, which are the same full pipe here.
  for (const std::string output : {"p", "d\r"}) {
    // The keys typed before the Esc must not hide it.
    listing.wait_for("PRINT THE REPORT").type("cy" + output + "other keys{Esc}");
    listing.wait_for(incomplete).type("\rn");
  }
  EXPECT_EQ(listing.type("x").wait_for_exit(), 0);
}

TEST_F(StalledPrinter, EscEndsASpoolerThatHangs) {
  install_spooler("exec sleep 600");
  PtyProgram listing({"tvocontl"});
  listing.wait_for("PRINT THE REPORT").type("cyp{Esc}").wait_for(incomplete);
  // Now the query for the printer's state hangs as well, and Esc must end that too.
  install_script("lpstat", "exec sleep 600");
  listing.type("\ryp{Esc}").wait_for("Printer Not Ready");
}

TEST_F(StalledPrinter, EscEndsThePrintingOfATree) {
  PtyProgram tree({"tvoree"});
  tree.wait_for("Esc To EXIT").type("p\r\r\r").wait_for("Printing TVOREE").type("{Esc}");
  tree.wait_for("Cannot Print C:\\TVOREE-C.LOG.").type(" ").wait_for("Esc To EXIT");
  EXPECT_EQ(tree.type("q").wait_for_exit(), 0);
  EXPECT_TRUE(tree.is_as_found());
}

TEST_F(StalledPrinter, ATerminalThatGoesAwayEndsTheProgramEvenUnderNohup) {
  const Launch under_nohup{.in_child = [] { std::signal(SIGHUP, SIG_IGN); }};
  PtyProgram listing({"tvocontl"}, under_nohup);
  listing.wait_for("PRINT THE REPORT").type("cyp").wait_until_read().hang_up();
  EXPECT_EQ(listing.wait_for_exit(), 1);

  PtyProgram tree({"tvoree"}, under_nohup);
  tree.wait_for("Esc To EXIT").type("p\r\r\r").wait_for("Printing TVOREE").hang_up();
  EXPECT_EQ(tree.wait_for_exit(), 1);
}

}  // namespace
}  // namespace tarvo::test
