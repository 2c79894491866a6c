/*
 * Keeps one picture of the text screen in memory, which the cell and cursor functions change.
 * show_screen() hands the whole picture to the console and notes the time, by which
 * show_screen_if_due() skips calls that come within 33 ms. Releasing the terminal shows a last
 * picture first.
 */
#include "platform/screen.h"

#include <algorithm>
#include <chrono>

#include "platform/bytes.h"

namespace tarvo::platform {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds frame_time{33};

Frame frame;
Clock::time_point last_shown;

bool on_screen(int row, int col) {
  return row >= 0 && row < screen_rows && col >= 0 && col < screen_cols;
}

// On the PC an empty screen is black. Whoever writes next expects the terminal's own background.
Frame with_black_as_background(Frame picture) {
  const auto is_blank_and_black = [](Cell cell) {
    // Bits 4 to 6 of the attribute are the background colour: a blank with 0x07 matches, one with
    // 0x17 does not.
    return cell.ch == ' ' && (cell.attr & 0x70) == 0;
  };
  for (auto& row : picture.cells) std::ranges::replace_if(row, is_blank_and_black, Cell{});
  return picture;
}

}  // namespace

Adapter video_adapter() { return console().has_colour() ? Adapter::vga : Adapter::mono; }

void set_cell(int row, int col, Cell cell) {
  if (on_screen(row, col)) frame.cells[to_size(row)][to_size(col)] = cell;
}

Cell cell_at(int row, int col) {
  return on_screen(row, col) ? frame.cells[to_size(row)][to_size(col)] : Cell{};
}

void fill_screen(Cell cell) {
  for (auto& row : frame.cells) row.fill(cell);
}

void scroll_up(Cell fill) {
  std::shift_left(frame.cells.begin(), frame.cells.end(), 1);
  // The shift leaves stale cells in the bottom row, so it must be filled.
  frame.cells.back().fill(fill);
}

Cursor cursor() { return frame.cursor; }

void place_cursor(int row, int col) {
  frame.cursor.row = std::clamp(row, 0, screen_rows - 1);
  frame.cursor.col = std::clamp(col, 0, screen_cols - 1);
}

void show_cursor(bool visible) { frame.cursor.visible = visible; }

void show_screen() {
  console().show(frame);
  last_shown = Clock::now();
}

void show_screen_if_due() {
  if (Clock::now() - last_shown >= frame_time) show_screen();
}

void repaint_screen() { console().invalidate(); }

void sound_bell() {
  show_screen();
  console().bell();
}

void release_terminal(Leave where) {
  // Without this test, console() would take the terminal only to give it back.
  if (!console_is_open()) return;
  // Only a copy is changed; the frame keeps its black cells for the next showing.
  console().show(with_black_as_background(frame));
  console().release(where);
}

}  // namespace tarvo::platform
