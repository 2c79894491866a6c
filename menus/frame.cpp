/*
 * Gives the menu programs their common screens and their main loop. menu_main repeats a pass until
 * the escape flag is set, then shows the closing screen and quits. In between, a pass can draw the
 * header, footer and help, offer a menu through choose, and start other programs. Colours are
 * given as a Look, which settles on its colour or mono pair when it is converted.
 */
#include "menus/frame.h"

#include "menus/bar_menu.h"
#include "menus/keyboard.h"
#include "menus/run.h"
#include "menus/text.h"
#include "menus/text_file.h"
#include "platform/bytes.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/program.h"

namespace tarvo::menus {
namespace {

constexpr Look blank_look{{blue, blue}, {black, black}};
constexpr Colours plain_screen{white, black};

constexpr int help_box_col = 30;
constexpr int help_text_col = help_box_col + 2;

bool is_mono() { return contains_text(adapter_name(), "Mono"); }

void version_box() {
  draw_frame(FrameStyle::double_line, {20, 1, 80, 5}, title_look);
  set_colours(title_look);
  write_line({21, 21}, "T A R V O  -  Thorough Records Assistant");
  write_line({23, 67}, "Version 2.0a");
}

// A program that a signal has ended had no chance to say so itself.
void hold_screen_after(std::string_view name, int exit_code) {
  // A program that ended well returns to the menu at once. After any other exit code the screen
  // waits for a key, so that what the program wrote can still be read.
  if (exit_code == 0) return;
  if (const auto signal = platform::ending_signal(exit_code)) {
    platform::console().add_line(std::string(name) + " was ended by " + *signal + '.');
  }
  platform::pause_in_place(any_key_prompt);
}

}  // namespace

Look::operator Colours() const { return is_mono() ? mono : colour; }

void menu_main(const std::function<void()>& pass) {
  // Has to come before the first pass. The flag is tested only between passes, so a pass that sets
  // it still runs to its end.
  init_runtime();
  while (!escape_flag()) pass();
  exit_screen();
}

void write_line(Place place, std::string_view text, std::string_view literal) {
  move_cursor(place);
  show_text(text);
  show_literal(literal);
  end_line();
  reset_colours();
}

void clear_title_screen() {
  clear_screen(blank_look);
  set_colours(title_look);
}

void draw_header(std::string_view product, std::string_view title_label, bool esc_hint) {
  clear_title_screen();
  write_line({2, 2}, product);
  // Right-aligned with column 80 left free: a label of 10 characters starts at 70 and ends at 79.
  write_line({2, 80 - length(title_label)}, title_label);
  draw_footer(esc_hint);
}

void draw_footer(bool esc_hint) {
  write_line({24, 2}, "Contacts, Property, Vital Records And Guides");
  if (esc_hint) write_line({24, 69}, "Esc To EXIT");
}

void help_box(int top_row, std::span<const HelpLine> lines) {
  constexpr Look frame_look{{yellow, blue}, {grey, black}};
  // The height makes the box end on row 22 whatever its top: from row 5 it is 18 rows high. The
  // footer on row 24 stays uncovered.
  draw_frame(FrameStyle::double_line, {top_row, help_box_col, 49, 23 - top_row}, frame_look);
  set_colours(title_look);
  help_lines(lines);
}

void help_lines(std::span<const HelpLine> lines) {
  for (const auto& [row, text] : lines) write_line({row, help_text_col}, text);
}

int choose(Place place, std::span<const std::string_view> items, Colours mono_bar) {
  set_bar_colours({.item = title_look,
                   .hot_letter = Look{{yellow, red}, {black, grey}},
                   .bar = Look{{white, red}, mono_bar},
                   .frame = title_look,
                   .shadow = !is_mono()});
  clear_bar_list();
  // Fills the title's place. Without it the first item would be taken for the title, and the
  // others would be numbered one too low.
  add_bar_item("");
  for (const std::string_view item : items) add_bar_item(item);
  return bar_menu(place);
}

void start_program(std::string_view name) { hold_screen_after(name, run_program(name)); }

void show_overview() {
  clear_screen(plain_screen);
  hold_screen_after("tvob", run_command("tvob tvoread.me"));
}

void exit_screen() {
  clear_screen(plain_screen);
  // Drawn before the lines below, which are written inside its frame on rows 22 and 23.
  version_box();
  write_line({22, 8}, "Record Keeping For The Office");
  write_line({22, 55}, "Keep A Backup Copy");
  write_line({23, 3}, "THANK YOU FOR USING TARVO");
  set_colours(plain_screen);
  move_cursor({});
  // Files are closed while the program still runs normally, since quit_program is the last step.
  close_all_files();
  quit_program(0);
}

}  // namespace tarvo::menus
