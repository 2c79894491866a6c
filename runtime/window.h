// The window stack, and its composition onto the screen.
//
// All drawing goes into the current window, at rows and columns from 1; row 0 is the window's
// status line, which shows on screen line 24. What falls outside a window or the screen is dropped.
// A new, moved or renewed window appears in one piece at the next refresh_screen(). In between,
// cells take the direct path: they go to the screen at the window's own place, even where a status
// line lies over it.
#pragma once

#include <cstdint>

#include "platform/console.h"

namespace tarvo {

using platform::screen_cols;
inline constexpr int window_rows = 24;  // the 25th line is never drawn
inline constexpr int message_row = 24;
inline constexpr int status_row = 0;

// Where a window was when it closed. All zero: nowhere.
struct win_pos {
  std::int8_t col = 0;  // counted from 1
  std::int8_t top = 0;  // counted from 0
};

struct Extent {
  int rows = 0;
  int cols = 0;
};

// The first window starts the display; closing the last one gives the screen back.
void open_window(int row, int col, int rows, int cols);
// Opens where `pos` remembers, if it does, and notes there where the window is when it closes.
void open_window_at(int row, int col, int rows, int cols, win_pos& pos);
void close_window();

void move_window(int drows, int dcols);
// These two give false when no window was opened with `pos`.
bool raise_window(const win_pos& pos);
bool select_window(const win_pos& pos);
// Holds back what is drawn into the current window until the next composition.
void renew_window();

Extent window_extent();
// Gives the current window a status line if it has none. True when it takes a composition to show.
bool make_status_line();
void put_cell(int row, int col, int code, char ch);
void goto_rc(int row, int col);

void flush_row();
void defer_output();
void refresh_screen();
// Composes and shows the screen at once, for a notice that no wait for a key follows.
void show_screen_now();
// Paints every cell again, whatever the screen is believed to show.
void redraw_screen();

class ScopedWindow {
 public:
  ScopedWindow(int row, int col, int rows, int cols) { open_window(row, col, rows, cols); }
  ScopedWindow(int row, int col, int rows, int cols, win_pos& pos) {
    open_window_at(row, col, rows, cols, pos);
  }
  ~ScopedWindow() { close_window(); }
  ScopedWindow(const ScopedWindow&) = delete;
  ScopedWindow& operator=(const ScopedWindow&) = delete;
};

}  // namespace tarvo
