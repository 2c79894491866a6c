/*
 * Checks how windows are stacked, moved, clipped and drawn, how the bottom line and the keys
 * behave, and how the program ends. Drawing goes into windows, refresh_screen composes them into
 * one screen and show_screen passes that to the console, where the tests read it back. Most tests
 * work over a base window filled with dots, so that cells uncovered or left behind stand out. The
 * exit tests run in child processes and match what these write to stderr.
 */
#include "platform/screen.h"
#include "runtime/draw.h"
#include "runtime/exit.h"
#include "runtime/keys.h"
#include "runtime/message.h"
#include "tests/support/fixtures.h"

namespace tarvo::test {
namespace {

class Windows : public ScreenTest {
 protected:
  Windows() { clear_window(ATTR_NORMAL, '.'); }

  // Both steps are needed: without refresh_screen, show_screen still shows the former picture.
  const MemoryConsole& composed() {
    refresh_screen();
    platform::show_screen();
    return console;
  }

  ScopedWindow base{1, 1, 24, 80};
};

TEST_F(Windows, AppearInOnePieceAndUncoverWhatWasBeneath) {
  composed();
  {
    const ScopedWindow window(2, 3, 4, 6);
    box_window(double_line, ATTR_BRIGHT);
    // A line that meets the border or another line turns the shared cell into a joint, such as ├
    // or ┬.
    draw_hline(2, 1, ATTR_BRIGHT, 6);
    draw_vline(2, 3, ATTR_BRIGHT, 3);
    // Row 3, column 2 of a window at 2, 3 is screen row 4, column 4, where the cursor is expected
    // below.
    goto_rc(3, 2);
    // Nothing has been composed since the window opened, so the console must still show only dots.
    platform::show_screen();
    EXPECT_EQ(console.at(2, 1, 9), ".........");
    EXPECT_EQ(composed().at(2, 1, 9), "..╔════╗.");
    EXPECT_EQ(console.at(3, 1, 9), "..├─┬──┤.");
    EXPECT_EQ(console.at(5, 1, 9), "..╚═┴══╝.");
    EXPECT_EQ(console.cursor(), Place(4, 4));
    draw_hline(2, 1, ATTR_BRIGHT, 6, double_line);
    draw_vline(2, 3, ATTR_BRIGHT, 3, double_line);
    EXPECT_EQ(composed().at(3, 1, 9), "..╠═╦══╣.");
    EXPECT_EQ(console.at(4, 5, 1) + console.at(5, 5, 1), "║╩");
  }
  EXPECT_EQ(composed().row(3), std::string(80, '.'));
}

TEST_F(Windows, RememberWhereTheyWereMovedUnlessThatIsOffTheScreen) {
  win_pos pos;
  const auto open_and_move = [&](int drows, int dcols) {
    // The window's position is kept in pos between calls: 5, 5 moved by 2, 3 reopens at 7, 8.
    // After a move that takes it off the screen it opens at 5, 5 again.
    const ScopedWindow window(5, 5, 1, 2, pos);
    print_at(1, 1, ATTR_NORMAL, "ab");
    move_window(drows, dcols);
    return composed().text().find("ab");
  };
  // The text has 80 cells and a line end per row, so row 7, column 8 is at 6 * 81 + 7 = 493.
  const auto place = [](std::size_t row, std::size_t col) { return (row - 1) * 81 + col - 1; };
  EXPECT_EQ(open_and_move(2, 3), place(7, 8));
  EXPECT_EQ(open_and_move(0, 0), place(7, 8));
  EXPECT_EQ(open_and_move(30, 0), std::string::npos);
  EXPECT_EQ(open_and_move(0, 0), place(5, 5));
}

TEST_F(Windows, OneThatIsDrawnIntoAfterAMoveLeavesNothingBehind) {
  const ScopedWindow window(1, 1, 1, 3);
  print_at(1, 1, ATTR_NORMAL, "abc");
  // The "a" in column 1 is now outside the window, and composing must still remove it.
  move_window(0, 1);
  print_at(1, 1, ATTR_NORMAL, "...");
  EXPECT_EQ(composed().at(1, 1, 5), ".....");
}

TEST_F(Windows, ALowerOneCanBeSelectedAndRaised) {
  win_pos lower;
  win_pos upper;
  open_window_at(1, 1, 1, 3, lower);
  open_window_at(1, 2, 1, 3, upper);
  clear_window(ATTR_NORMAL, 'u');
  // Selecting directs drawing to a window without raising it, so just the uncovered first "l"
  // shows.
  ASSERT_TRUE(select_window(lower));
  clear_window(ATTR_NORMAL, 'l');
  EXPECT_EQ(composed().at(1, 1, 5), "luuu.");
  ASSERT_TRUE(select_window(upper) && raise_window(lower));
  EXPECT_EQ(composed().at(1, 1, 5), "lllu.");
  EXPECT_FALSE(raise_window(win_pos{}));
  // These windows were opened without a ScopedWindow, so each needs its own close before their
  // positions go out of scope.
  close_window();
  close_window();
  EXPECT_EQ(composed().at(1, 1, 5), ".....");
}

TEST_F(Windows, OnlyChangedCellsAreWrittenUntilCtrlC) {
  composed();
  // The "?" is set in the screen below the window layer. Drawing the same dot over it counts as no
  // change, so it stays, while the new "x" is written.
  platform::set_cell(0, 0, {'?'});
  renew_window();
  clear_window(ATTR_NORMAL, '.');
  print_at(1, 2, ATTR_NORMAL, "x");
  EXPECT_EQ(composed().at(1, 1, 3), "?x.");
  // Ctrl-C repaints the whole screen and is not handed on: get_key goes on to return "k".
  console.type("\x03").expect(1, 1, ".x.").type("k");
  EXPECT_EQ(get_key(), 'k');
  EXPECT_EQ(console.repaints, 1);
}

TEST_F(Windows, ClipWhatFallsOutside) {
  // Only rows 23 and 24 and columns 78 to 80 of this window are on the screen. The move then takes
  // it to rows -1 to 3 and columns -2 to 3, so its last row shows three cells at the top left.
  const ScopedWindow window(23, 78, 5, 6);
  fill_area(-3, -3, ATTR_NORMAL, 40, 200, '#');
  composed();
  fill_area(-3, -3, ATTR_NORMAL, 40, 200, '%');
  EXPECT_EQ(composed().at(24, 76, 5), "..%%%");
  EXPECT_EQ(console.row(25), "");
  move_window(-24, -80);
  EXPECT_EQ(composed().at(3, 1, 5), "%%%..");
}

TEST_F(Windows, TextIsPaddedCutAndCentredButNeverAFormat) {
  // The result is the number of characters of text shown, without the padding: 2 here, 5 for the
  // text that is cut.
  EXPECT_EQ(print_padded(1, 1, ATTR_REVERSE, 5, "%s"), 2);
  EXPECT_EQ(put_padded(2, 1, ATTR_REVERSE, 5, "too long"), 5);
  put_padded(3, 1, ATTR_REVERSE, 5, "");
  // Three letters in ten cells leave seven over, three of them in front, so the text starts in
  // column 4.
  print_centered(4, 1, ATTR_NORMAL, 10, "abc");
  EXPECT_EQ(composed().at(1, 1, 6), "%s   .");
  EXPECT_EQ(console.attr(1, 5), 0x03);
  EXPECT_EQ(console.at(2, 1, 6), "too l.");
  EXPECT_EQ(console.attr(3, 5), 0x6F);
  EXPECT_EQ(console.at(4, 1, 8), "...abc..");
  swap_attr_tables();
  // The cells keep their logical attribute, so after the switch of tables a redraw is needed to
  // show the new colours.
  redraw_screen();
  EXPECT_EQ(composed().attr(3, 5), 0x70);
}

TEST_F(Windows, TheKeyHelpLineComesBackAfterAMessageAndAQuestion) {
  const std::string line = " F1 Help" + std::string(66, ' ') + " ADD  ";
  composed();
  // The carets switch the highlight on and off, and the text after > is set at the right end of
  // the line.
  show_keys("^F1^ Help> ADD ");
  console.type("{Esc}y{F1}").expect_message(std::string(64, 'm'));
  show_message(std::string(70, 'm'));
  EXPECT_EQ(console.bells, 1);
  // Escape leaves the question open, the blank turns the answer to YES and Enter takes it.
  console.type("{Esc} ").expect(24, 26, "Sure? YES").type("\r");
  EXPECT_TRUE(ask_yes_no(0, "Sure? "));

  EXPECT_EQ(composed().at(24, 1, 80), line);
  EXPECT_EQ(console.attr(24, 3), 0x6F);
  EXPECT_EQ(console.attr(24, 4), 0x0F);
  EXPECT_EQ(console.attr(24, 79), 0x6F);
  EXPECT_EQ(console.attr(24, 80), 0x0F);
}

TEST_F(Windows, KeysBecomeCodes) {
  console.type("\n\x05{F10}{PgDn}{Alt-x}{ShiftTab}{é}~");
  // Keys without a code give 0, as Alt-x and Shift-Tab do here. The accented letter comes back
  // negative, 130 - 256 = -126.
  for (const int code : {+KENTER, +KF1, +KF10, +KPGDN, 0, 0, -126, +'~'})
    EXPECT_EQ(get_key(), code);
  EXPECT_EQ(poll_key(), 0);
}

using Exit = ScreenTest;

TEST_F(Exit, ClosingAWindowThatIsNotThereIsFatal) {
  EXPECT_EXIT(close_window(), testing::ExitedWithCode(1), "^Window Stack Underflow$");
}

TEST_F(Exit, ANextProgramTakesOverOrIsReportedMissing) {
  install_script("next", "exit 7");
  // The directory is passed as "next_dir" but set as NEXT_DIR, so the name is looked up in upper
  // case. Status 7 shows that the script took over the process.
  set_env("NEXT_DIR", outside("bin"));
  EXPECT_EXIT(exit_program("next_dir", "next"), testing::ExitedWithCode(7), "");
  const auto exit_to_nothing = [this] {
    // The message is on the screen, so row 24 is copied to stderr for the match before Enter
    // dismisses it.
    console.then([this] { std::fputs(console.row(24).c_str(), stderr); }).type("\r");
    exit_program("", "nonesuch");
  };
  EXPECT_EXIT(exit_to_nothing(), testing::ExitedWithCode(0), "Can't execute nonesuch");
}

#ifndef TARVO_SANITIZE  // the sanitizer's allocator has its own way of running out
TEST_F(Exit, RunningOutOfMemoryEndsTheProgram) {
  const auto exhaust = [this] {
    console.type(" ");
    // Must come before the request: it sets up the ending that the huge allocation then runs into.
    watch_memory();
    std::fputs(get_mem(std::size_t{1} << 60).c_str(), stderr);
  };
  EXPECT_EXIT(exhaust(), testing::ExitedWithCode(1), "^\nOut of memory$");
}
#endif

}  // namespace
}  // namespace tarvo::test
