/*
 * Reads the finished listing back for the screen, or has a command send it to the printer. Both
 * ways rely on the Run that compile_tree has filled, with its drives, date and line count. In
 * display_tree the next free row decides when next_page must ask, and an empty row from there ends
 * the display.
 */
#include "tree/output.h"

#include "menus/devices.h"
#include "menus/keyboard.h"
#include "menus/run.h"
#include "menus/text.h"
#include "menus/text_file.h"
#include "platform/console.h"
#include "tree/screens.h"

namespace tarvo::tree {
namespace {

using namespace menus;

constexpr Look counter_look{{white, blue}, {grey, black}};
constexpr int first_row = 3;
constexpr int last_row = 23;

void line_counter(const std::string& display_line, const Run& run) {
  set_colours(counter_look);
  // The total leaves out the heading and the form feeds, so the count starts at 0 on the heading
  // and can pass the total at the end.
  write_line({2, 2}, "Line " + display_line + " of " + number_text(run.lines_written));
}

void display_screen() {
  clear_title_screen();
  write_line({2, 58}, title_label);
  draw_footer(true);
  // Red on red hides the frame's lines, which leaves a plain panel that the listing can cover from
  // column 1.
  draw_frame(FrameStyle::double_line,
             {first_row, 1, platform::screen_cols, last_row - first_row + 1},
             Look{{red, red}, {black, black}});
}

void show_prompt(std::string_view text) {
  set_colours(counter_look);
  write_line({2, 28}, "<Blink>", text);
  move_cursor(corner);
}

// Gives the row of the page's first line, or nothing when the user wants no more.
std::optional<int> next_page(const Run& run) {
  show_prompt("Press PgDn Key To Continue");
  if (read_key_code() != key_code(platform::keys::page_down)) return std::nullopt;
  display_screen();
  put_text({first_row, 1}, listing_look, run.heading() + ".  Date:  " + run.list_date);
  put_text({first_row + 1, 1}, listing_look, "Directory\\Filename                   Date     Time");
  put_text({first_row + 1, 58}, listing_look, "Size Actual Kbytes");
  return first_row + 2;
}

}  // namespace

void display_tree(const Run& run) {
  display_screen();
  line_counter("", run);
  TextFile list_file;
  list_file.open_text_file(run.listing_name(), "r");
  std::optional<int> display_row = first_row;
  for (std::int32_t display_line = 0; !list_file.at_end_of_file(); ++display_line) {
    // Asked only when a further line is there, so a listing that ends in row 23 gets no PgDn
    // prompt. The first page holds 21 lines, later ones 19 under their two heading rows.
    if (display_row > last_row) display_row = next_page(run);
    if (!display_row) return;
    line_counter(number_text(display_line), run);
    put_text({(*display_row)++, 1}, listing_look, list_file.read_text_line());
  }
  if (list_file.failed()) {
    report_failure(cannot("Read", run.listing_name()));
    return;
  }
  show_prompt(any_key_prompt);
  end_line();
  wait_any_key();
}

void print_tree(const Run& run) {
  // Each Y tests the printer again; a no returns with nothing printed.
  while (!printer_ready(1)) {
    if (!printer_not_ready()) return;
  }
  draw_run_header();
  show_run("TARVO File:  ", run);
  write_line({12, 27}, "Printing TVOREE For DRIVE<Blink>" + run.source_drive + ":");
  move_cursor(corner);
  if (run_command(run.print_command()) != 0) {
    report_failure(cannot("Print", run.listing_name()));
  }
}

}  // namespace tarvo::tree
