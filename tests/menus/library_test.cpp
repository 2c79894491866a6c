/*
 * Exercises the menu, text, keyboard, text file, drive and program functions against a console
 * kept in memory. Keys and clicks are queued on that console first, because calls such as bar_menu
 * and input_line do not return until they have read enough of them. Results are then read back as
 * characters and as attribute bytes, with the background in the high digit and the foreground in
 * the low one. Disk faults and small shell scripts take the place of real trouble and real
 * programs.
 */
#include "menus/bar_menu.h"
#include "menus/devices.h"
#include "menus/keyboard.h"
#include "menus/run.h"
#include "menus/text.h"
#include "menus/text_file.h"
#include "platform/screen.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/fixtures.h"

namespace tarvo::test {
namespace {

using namespace menus;

class MenuLibrary : public ScreenTest {
 protected:
  MenuLibrary() {
    init_runtime();
    clear_screen({white, blue});
  }

  // Drawing reaches the console when show_screen is called, so the first check after drawing goes
  // through here. Later checks in the same test read console directly, as nothing was drawn in
  // between.
  const MemoryConsole& shown() {
    platform::show_screen();
    return console;
  }

  // Item numbers count from 0 for the title and include the empty text, which has a number but no
  // row: One is 1, Two words is 3 and other is 4.
  int choose(BarLook look = {{white, blue}, {yellow, red}, {white, red}, {grey, blue}}) {
    set_bar_colours(look);
    clear_bar_list();
    for (const char* text : {"Title", "&One", "", "T&wo words", "&other"}) add_bar_item(text);
    return bar_menu({3, 2});
  }
};

TEST_F(MenuLibrary, TextsAreExpandedWhateverTheirLength) {
  set_env("Long", repeat("x", 500));
  const std::pair<const char*, std::string> cases[] = {
      {"a%LONG%b%none%c", 'a' + repeat("x", 500) + "bc"},
      {"100% sure 5%", "100% sure 5%"},
      {"cut %here", "cut "},
      {"~12~25x ~a~~ ~<", "\f\x19x a~ ~<"},
      {"%9", ""}};
  // Names match in any case and an unknown name becomes nothing, while a name that is never closed
  // swallows the rest of the text. A tilde before digits gives that character code, but ~< stays
  // as it is, since show_text still needs it to tell a literal < from a tag.
  for (const auto& [source, result] : cases)
    EXPECT_EQ(expand_text(Tildes::expanded, source), result);
  EXPECT_EQ(expand_text(Tildes::kept, "~12~%"), "~12~%");
  EXPECT_THAT(expand_text(Tildes::kept, "%0"), testing::EndsWith("/menus_tests"));
  EXPECT_EQ(compare_text("~65b", upper_text("a~98")), 1);
  EXPECT_EQ(number_commas(-100'000), "-100,000");
  EXPECT_EQ(number_commas(5'000'000'000), "5,000,000,000");
}

TEST_F(MenuLibrary, TagsChangeTheColoursAndLiteralTextIsLeftAlone) {
  // CR is no tag and <bold is never closed, so both are shown as text. The tab follows 13
  // characters and fills up to column 16, hence three spaces.
  show_text("a<RED>b<Blink>c<Normal>d<CR>~<red>\t<bold");
  end_line();
  show_literal("<Blink>~12\n");
  EXPECT_EQ(shown().row(1), "abcd<CR><red>   <bold");
  EXPECT_EQ(console.row(2), "<Blink>~12◙");
  for (int col = 1; const int attr : {0x1F, 0x14, 0x94, 0x1F})
    EXPECT_EQ(console.attr(1, col++), attr);

  console.colour = false;
  init_runtime();
  // The position is cut back to the last cell, 25,80. The x fills it and the screen scrolls, so x
  // is found at 24,80 and y and z start row 25.
  move_cursor({99, 99});
  show_text("<red>x<reverse>y<underline>z");  // scrolls
  EXPECT_EQ(adapter_name(), "Mono");
  EXPECT_EQ(shown().attr(24, 80), 0x07);
  EXPECT_EQ(console.attr(25, 1), 0x70);
  EXPECT_EQ(console.attr(25, 2), 0x11);
}

TEST_F(MenuLibrary, ABarMenuIsDrivenByKeysAndClicks) {
  const std::pair<const char*, int> cases[] = {
      {"\r", 1}, {"{Down}\r", 3}, {"{Up}\r", 4}, {"{End}\t\r", 1}, {"{Right}{ShiftTab}{Left}\r", 4},
      {"zW", 3}, {"o", 4},        {"{End}O", 1}, {"{F1}{Esc}", 0}};
  // The bar starts on 1 and wraps at both ends. The search for a hot letter begins after the bar,
  // so o finds item 4 from 1, but item 1 from 4.
  for (const auto& [keys, number] : cases) {
    console.type(keys);
    EXPECT_EQ(choose(), number) << keys;
    EXPECT_EQ(escape_flag(), number == 0);
  }
  console.click(6, 2).click(8, 4).click(6, 13).click(6, 12);
  EXPECT_EQ(choose(), 3);
  // Here a hot letter just moves the bar. The second w comes round to the same item, and Enter is
  // needed to choose it.
  console.type("ww\r");
  EXPECT_EQ(
      choose({.item = {}, .hot_letter = {}, .bar = {}, .frame = {}, .hot_letter_selects = false}),
      3);
}

TEST_F(MenuLibrary, ABarMenuHasItsColoursAndItsShadow) {
  move_cursor({20, 20});
  // These checks are queued ahead of the Enter, because the menu can be looked at only while
  // bar_menu is still waiting. The bar covers the padding of its item (5,11), while the padding of
  // another item has the frame's colour (7,11).
  console.expect(3, 2, "Title")
      .expect(4, 2, "╔═════════╗")
      .expect(6, 2, "║Two words║")
      .then([this] {
        const std::tuple<int, int, int> cells[] = {{5, 11, 0x4F}, {6, 3, 0x1F},  {6, 4, 0x4E},
                                                   {7, 11, 0x17}, {4, 13, 0x1F}, {5, 14, 0x08},
                                                   {9, 3, 0x1F},  {9, 14, 0x08}};
        for (const auto& [row, col, attr] : cells)
          EXPECT_EQ(console.attr(row, col), attr) << row << ',' << col;
        EXPECT_FALSE(console.cursor_visible());
      });
  console.type("\r");
  choose({.item = {white, blue},
          .hot_letter = {yellow, red},
          .bar = {white, red},
          .frame = {grey, blue},
          .shadow = true});
  draw_frame(FrameStyle::single_line, {12, 1, 3, 3}, {});
  EXPECT_EQ(shown().attr(13, 4), 0x1F);
  EXPECT_EQ(console.cursor(), test::Place(20, 20));
}

TEST_F(MenuLibrary, LinesAndAnswersAreTyped) {
  move_cursor({1, 79});
  // After \b and {Left} the cursor stands behind the a, so x and y overtype and z finds the line
  // full. Moving left before Enter does not shorten the answer.
  console.type("\bab{F1}c\b{Left}xyz{Left}\r");
  EXPECT_EQ(input_line(3), "axy");
  EXPECT_EQ(shown().at(1, 79, 2) + console.row(2), "axy");
  console.type("abc{Esc}{Esc}xy");
  EXPECT_EQ(input_line(9), "");
  EXPECT_TRUE(yes_no_key());
  EXPECT_TRUE(escape_flag());
  console.click(1, 1);
  EXPECT_EQ(read_key_code(), 13);
  EXPECT_FALSE(escape_flag());
}

TEST_F(MenuLibrary, TextFilesAreReadAndWrittenByLines) {
  TextFile file;
  ASSERT_TRUE(file.open_text_file("t", "+"));
  file.write_text_line(true, repeat("x", 130));
  file.write_text_line(true, "~12");
  file.write_text_line(false, "last");
  file.rewind_text_file();
  std::vector<std::string> lines;
  while (!file.at_end_of_file()) lines.push_back(file.read_text_line());
  // A line is handed out in pieces of at most 126 characters, so 130 come back as 126 and 4.
  EXPECT_THAT(lines, testing::ElementsAre(repeat("x", 126), "xxxx", "\f", "last"));
  close_all_files();

  ASSERT_TRUE(file.open_text_file("T", "r+"));
  file.write_text_line(true, "~26");
  EXPECT_TRUE(file.commit_text_file() && file.close_text_file());
  EXPECT_THAT(contents("t"), testing::EndsWith("\f\r\nlast\x1a\r\n"));
}

TEST_F(MenuLibrary, TextFilesOwnUpToTheirFailures) {
  TextFile file;
  EXPECT_FALSE(file.open_text_file("missing", "r"));
  EXPECT_TRUE(file.at_end_of_file());
  for (const Transfer failing : {Transfer::write, Transfer::sync}) {
    // The same TextFile is opened again in the second round, so a close that fails must still
    // leave it usable.
    set_disk_fault([failing](std::string_view, Transfer transfer) { return transfer == failing; });
    ASSERT_TRUE(file.open_text_file("t", "w"));
    file.write_text_line(true, "text");
    EXPECT_FALSE(file.commit_text_file());
    EXPECT_FALSE(file.close_text_file());
  }
}

TEST_F(MenuLibrary, DrivesThatDoNotExist) {
  EXPECT_FALSE(drive_valid("Q:"));
  EXPECT_GT(drive_free_bytes("Q:"), 0);
  EXPECT_EQ(volume_label("q:"), "q: is not a valid drive.");
  EXPECT_EQ(volume_label("1"), std::nullopt);
}

TEST_F(MenuLibrary, ProgramsStartDirectlyOrThroughTheCommandProcessor) {
  install_script("prog", "echo \"$1,$2\" >said; exit 3");
  EXPECT_EQ(run_program("prog.exe/a b"), 3);
  EXPECT_EQ(contents("said"), "/a,b\n");

  install_script("my ~1 %shell%.sh", "echo \"$1,$2\" >said");
  install_script("batch.bat", "exit 9");
  set_env("COMSPEC", outside("bin/my ~1 %shell%.sh"));
  // The whole line must arrive as one argument after /C. The tilde and percent signs in the
  // COMSPEC path must reach the system unexpanded.
  for (const std::string line : {"VER", "A:", "sub\\prog x", "batch 1"}) {
    EXPECT_EQ(run_program(line), 0);
    EXPECT_EQ(contents("said"), "/C," + line + '\n');
  }
  set_env("PATH", "");
  EXPECT_EQ(run_program("nonesuch"), 1);
  EXPECT_EQ(shown().row(1) + console.row(2), "Path not found.Unable to run nonesuch");
}

}  // namespace
}  // namespace tarvo::test
