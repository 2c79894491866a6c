/*
 * Runs the menu programs on a terminal that the tests type into and read back, with small shell
 * scripts standing in for the programs a menu starts. The rows of one table feed two parameterised
 * tests: starting each child and leaving again, then the monochrome look and the mouse. The other
 * tests use tvomain alone and look at what surrounds a child: its failure, a pager that ends at
 * once, and keys typed ahead. Keys for a new screen are mostly held back until some text of that
 * screen has been seen.
 */
#include "platform/bytes.h"
#include "tests/support/fixtures.h"
#include "tests/support/pty_program.h"

namespace tarvo::test {
namespace {

struct MenuCase {
  const char* program;
  std::string title;
  // Chooses the look expected at row 5, column 3: reverse if true, bold if false.
  bool reverse_bar;                                         // in monochrome
  // Typed in this order within one run, each from the menu that the child before it gave back.
  std::vector<std::pair<const char*, const char*>> starts;  // keys and program
};

// GoogleTest prints a parameter with this, so a failing case shows its program name.
std::ostream& operator<<(std::ostream& out, const MenuCase& menu) { return out << menu.program; }

const MenuCase menu_cases[] = {
    {"tvomain",
     "Compact Edition",
     false,
     {{"cm", "tvocont"},
      {"CL", "tvocontl"},
      {"om", "tvoog"},
      {"{Down}\r\t\r", "tvoogl"},
      {"pm", "tvopb"},
      {"pl", "tvopbl"},
      {"cgvm", "tvovr"},
      {"vl", "tvovrl"},
      {"u", "tvoree"}}},
    {"tvocomnu", "Contact Log File", true, {{"m", "tvocont"}, {"l", "tvocontl"}, {"t", "tvoree"}}},
    {"tvopbmnu",
     "Property Book Log File",
     false,
     {{"m", "tvopb"}, {"l", "tvopbl"}, {"t", "tvoree"}}},
    {"tvovrmnu",
     "Vital Records Log File",
     false,
     {{"\r", "tvovr"}, {"l", "tvovrl"}, {"t", "tvoree"}}},
    {"tvoogmnu",
     "Office Guides Log File",
     true,
     {{"m", "tvoog"}, {"l", "tvoogl"}, {"t", "tvoree"}}},
    {"tvodemo", "System Overview Demonstration", true, {{"{End}{Up}\r", "tvoree"}}},
};

constexpr std::string_view menu_is_up = "Press End To Move To Last Item.";

class Menus : public FolderTest, public testing::WithParamInterface<MenuCase> {};

TEST_P(Menus, StartTheRightProgramsShowTheOverviewAndLeaveTheClosingScreen) {
  const MenuCase& menu = GetParam();
  copy_shared_files();
  PtyProgram program({menu.program}, {.rows = 25});
  program.wait_for(2, 80 - length(menu.title), menu.title).wait_for(24, 69, "Esc To EXIT");
  program.wait_for(14, 30, "║ ↓ Or Tab To Move To The Next Item.");
  EXPECT_EQ(program.attr(5, 3), 0x4F);
  EXPECT_EQ(program.attr(6, 4), 0x4E);
  for (const auto& [keys, child] : menu.starts) {
    install_script(child, "echo \"this is ${0##*/} with $# arguments\"; read line");
    program.type(keys).wait_for("this is " + std::string(child) + " with 0 arguments").type("\r");
    // Waits for both: the child's words gone and the menu drawn. Otherwise the keys for the next
    // child could be typed too early.
    program.wait_until("the menu",
                       [&] { return !program.shows("this is") && program.shows(menu_is_up); });
  }
  program.type("s").wait_for("WHAT THE LOGS ARE FOR").type("q").wait_for(menu_is_up);

  EXPECT_EQ(program.type("q").wait_for_exit(), 0);
  // The row fills the screen exactly: 27 columns of text, 39 blanks and 14 columns of version and
  // frame make 80.
  EXPECT_EQ(program.row(23), "║ THANK YOU FOR USING TARVO" + repeat(" ", 39) + "Version 2.0a ║");
  for (const int row : {1, 19, 25}) EXPECT_TRUE(program.has_own_background(row, 40)) << row;
  EXPECT_EQ(program.attr(22, 2), 0x1F);
  EXPECT_EQ(program.cursor(), Place(1, 1));
  EXPECT_TRUE(program.is_as_found());
}

TEST_P(Menus, HaveAMonochromeLookAndTakeClicks) {
  set_env("NO_COLOR", "1");
  PtyProgram program({GetParam().program});
  program.wait_for(24, 69, "Esc To EXIT");
  EXPECT_EQ(program.look(5, 3), GetParam().reverse_bar ? "reverse " : "bold ");
  EXPECT_EQ(program.look(6, 4), "reverse ");
  // The menus differ in length, so the row is searched for downwards from row 5. Each menu needs
  // an item with Quit at column 4.
  int quit_row = 5;
  while (program.at(quit_row, 4, 4) != "Quit") ++quit_row;
  // Quit covers columns 4 to 7, so a click at column 10 shows that the item also answers beside
  // its word.
  EXPECT_EQ(program.click(quit_row, 10).wait_for_exit(), 0);
  EXPECT_TRUE(program.is_as_found());
}

INSTANTIATE_TEST_SUITE_P(All, Menus, testing::ValuesIn(menu_cases));

using MainMenu = FolderTest;

TEST_F(MainMenu, LeavesTheWordsOfAFailureOnTheScreenUntilAKey) {
  install_script("tvocont", "printf 'my last words' >&2; exit 1");
  // The shell kills itself, so the menu sees a child ended by a signal and not one with an exit
  // code.
  install_script("tvopb", "kill -KILL $$");
  PtyProgram program({"tvomain"});
  program.wait_for(menu_is_up);
  install_script("tvoree", "");
  // A file of that name exists but cannot be run, so here the start itself fails, whereas the two
  // scripts above start and then fail.
  make_file(outside("bin/tvoree"), "not a program");
  const std::pair<const char*, const char*> cases[] = {
      {"cm", "my last words"},
      {"pm", "tvopb was ended by signal 9 (Killed)."},
      {"u", "Unable to run tvoree"},
      {"s", "tvob: cannot read tvoread.me"}};
  for (const auto& [keys, words] : cases) {
    program.type(keys).wait_for("To Continue, Press Any Key");
    EXPECT_TRUE(program.shows(words)) << program.text();
    // In the menu itself q quits. That the menu comes back shows that the prompt used up the key
    // and did not pass it on.
    program.type("q").wait_until(
        "the menu", [&] { return !program.shows("Any Key") && program.shows(menu_is_up); });
  }
  EXPECT_EQ(program.type("c{Esc}").wait_for_exit(), 0);
}

TEST_F(MainMenu, APagerThatDoesNotWaitIsWaitedFor) {
  make_file("tvoread.me", "a short text\n");
  // cat ends as soon as it has written the text, so without a pause the menu would cover it at
  // once.
  set_env("PAGER", "cat");
  PtyProgram program({"tvomain"});
  program.wait_for(menu_is_up).type("s").wait_for("To Continue, Press Enter");
  EXPECT_TRUE(program.shows("a short text"));
  program.type("\r").wait_for(menu_is_up);
}

TEST_F(MainMenu, KeysTypedAheadReachTheProgramThatItStarts) {
  PtyProgram program({"tvomain"});
  // All keys go out in one piece: the menu may take only cm, and the rest must be left for
  // tvocont. There the finished field reads SMITH while the one still being typed reads Ann_.
  program.wait_for(menu_is_up).send("cmaSmith\rAnn").wait_for(6, 7, "SMITH             , Ann_");
}

}  // namespace
}  // namespace tarvo::test
