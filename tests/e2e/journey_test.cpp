/*
 * Follows a new user from the launcher through all four logs, the tree lister and the reports in
 * one session on a pseudoterminal, then starts again to see that the records lasted. A second test
 * starts the launcher in a folder that already holds some files and compares what it adds and what
 * it leaves alone.
 */
#include <filesystem>

#include "tests/e2e/samples.h"
#include "tests/support/fixtures.h"
#include "tests/support/pty_program.h"

namespace tarvo::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

using NewUser = FolderTest;

constexpr std::string_view main_menu = "Compact Edition";
constexpr std::string_view tree_menu = "Press ENTER Key To Select Menu Item At Bar.";

TEST_F(NewUser, KeepsAllFourLogsQuitsAndComesBack) {
  // The blank, ~1 and %HOME% in the folder's name have to be taken as plain characters.
  set_env("HOME", outside("a ~1 %HOME% home"));
  const std::string data = outside("a ~1 %HOME% home/.local/share/tarvo/");
  {
    PtyProgram suite({"tarvo"});
    for (const Sample& log : samples()) {
      suite.wait_for(main_menu).type({&log.menu_letter, 1}).type("m").wait_for("Record Number:");
      suite.type("a{F1}").wait_for("It must be filled in").type("{Esc}").wait_for(" ADD  ");
      // The number at row 21 is that of the next record, so 2 means that the first is stored.
      suite.type(log.keys).wait_for(21, 77, "2").type("{Esc}").wait_for(" SELECT ").type("x");
    }
    suite.wait_for(main_menu).type("u").wait_for(tree_menu).type("d\r\rfront desk\r");
    suite.wait_for("Press PgDn Key")
        .wait_for("For FRONT DESK.")
        .type("{PgDn}")
        .wait_for("Press Any Key");
    suite.type(" ").wait_for(tree_menu).type("p\r\rfront desk\rq").wait_for(main_menu);
    EXPECT_THAT(contents(outside("printer")), HasSubstr("  TVOCONT.dat "));

    for (const Sample& log : samples()) {
      suite.wait_for(main_menu).type({&log.menu_letter, 1}).type("l").wait_for("PRINT THE REPORT");
      suite.type("ps").wait_for(log.stored[0].second).wait_for("CR for More").type("\r");
      // Waits for the last line of the report in the printer file, which holds the earlier
      // printing too, before x leaves.
      suite.wait_for("End of Report").type("\rpp").wait_until("the printer", [&] {
        return contents(outside("printer")).find(log.report.substr(log.report.rfind('\n'))) !=
               std::string::npos;
      });
      suite.type("x");
    }
    EXPECT_THAT(contents(outside("printer")), HasSubstr("\r\nUser ID:  FRONT DESK\r\n"));
    suite.wait_for(main_menu).type("s").wait_for("WHAT THE LOGS ARE FOR").type("q");
    ASSERT_EQ(suite.wait_for(main_menu).type("q").wait_for_exit(), 0);
    EXPECT_TRUE(suite.is_as_found());
  }
  // Nothing may land in the folder where the suite was started.
  EXPECT_TRUE(files_in().empty());
  EXPECT_TRUE(fs::exists(data + "TVOREE-C.LOG"));

  PtyProgram again({"tarvo", "tvocomnu"});
  again.wait_for("Contact Log File")
      .type("m")
      .wait_for(" SELECT ")
      .type("ilpf\r")
      .wait_for("FEATHERSTONEHAUGHS");
}

TEST_F(NewUser, TheLauncherSuppliesWhatIsMissingAndOverwritesNothing) {
  set_env("TARVO_DATA", ".");
  // A name in another case counts as present, so tvoread.me is not added beside it.
  make_file("TVOREAD.ME", "our own overview");
  make_file("tvocont.hlp", "our own help, which the stock index would not fit");
  // An index without its help file is replaced when the texts are supplied, as the two must fit
  // each other.
  make_file("tvopb.NDX", "an index that has outlived its texts");
  EXPECT_EQ(PtyProgram({"tarvo", "tvod"}).wait_for_exit(), 0);
  EXPECT_EQ(contents("TVOREAD.ME"), "our own overview");
  for (const char* name : {"tvoread.me", "tvocont.HLP", "tvocont.NDX"})
    EXPECT_FALSE(fs::exists(name)) << name;
  for (const char* name : {"tvopb.HLP", "tvopb.NDX", "tvoogl.NDX"}) {
    EXPECT_EQ(contents(name), contents(TARVO_SHARE_DIR "/" + std::string(name)));
  }
  EXPECT_EQ(PtyProgram({"tarvo", "../bin/tvod"}).wait_for("usage").wait_for_exit(), 2);
}

}  // namespace
}  // namespace tarvo::test
