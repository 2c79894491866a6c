/*
 * Keeps a stack of windows with their own cells and brings them to the screen in two ways. While
 * output is deferred, drawing only changes cells, and refresh_screen() later composes the rows and
 * writes the differences. Otherwise put_cell() collects the changes of one row, which flush_row()
 * writes directly. That cached row belongs to the current window, so it must be flushed before
 * another window becomes current.
 */
#include "runtime/window.h"

#include <bitset>
#include <list>
#include <optional>
#include <utility>
#include <vector>

#include "platform/bytes.h"
#include "platform/screen.h"
#include "runtime/display.h"
#include "runtime/exit.h"
#include "runtime/keys.h"

namespace tarvo {
namespace {

struct cell {
  char ch = ' ';
  std::uint8_t code = ATTR_NORMAL;
  bool operator==(const cell&) const = default;
};

using Row = std::array<cell, screen_cols>;
constexpr Row blank_row{};
constexpr int status_screen_row = message_row - 1;

enum Flag {
  W_NEW = 0x01,         // not on the screen yet
  W_CLOSING = 0x02,     // still on the screen, and gone after the next composition
  W_STATUS_NEW = 0x10,  // its status line is not on the screen yet
};

// A window without W_NEW is on the screen exactly as its cells say. That is why no copy of the
// screen is needed: what a row shows now can be composed just like what it must show.
struct window {
  int top = 0;  // screen row and column, from 0
  int left = 0;
  Extent extent;
  std::vector<Row> cells;
  std::optional<Row> status_line{};
  win_pos* pos = nullptr;
  int flags = 0;

  bool has(Flag flag) const { return (flags & flag) != 0; }
  bool covers(int row) const { return row >= top && row < top + extent.rows; }
};

using Stack = std::list<window>;  // from the bottom up

Stack windows;
Stack::iterator cur_win = windows.end();

// While this is set, put_cell() and goto_rc() only store, and the next composition shows the
// result.
bool output_deferred = false;
bool window_closed = false;
bool status_added = false;
// Makes the next composition write a cell even where the old and the new image agree.
bool wipe_screen = false;
std::optional<std::pair<int, int>> pending_cursor;

// The direct path: the row being drawn, and the columns stored since it entered the cache.
std::optional<int> cached_row;
std::bitset<screen_cols> stored_cols;

// Rows count from 1, and status_row stands for the window's status line. Null means there is no
// such line, and put_cell() then ignores the call.
Row* line_of(window& w, int row) {
  if (row == status_row) return w.status_line ? &*w.status_line : nullptr;
  return row >= 1 && row <= w.extent.rows ? &w.cells[to_size(row - 1)] : nullptr;
}

void alloc_window(Stack::iterator before, const window& w) {
  cur_win = windows.insert(before, w);
  cur_win->flags = W_NEW;
  output_deferred = true;
}

// Lets a copy of the current window take its part; the original goes at the next composition.
void clone_window(Stack::iterator before) {
  window& old = *cur_win;
  alloc_window(before, old);
  old.flags = W_CLOSING;
}

// The column is stored from 1 and the row from 0. A window wholly off the screen stores zeros,
// which open_window_at() reads as nothing remembered.
void remember_position(const window& w) {
  if (w.pos == nullptr) return;
  const bool off_screen = w.top + w.extent.rows <= 0 || w.top >= window_rows ||
                          w.left + w.extent.cols < 0 || w.left > screen_cols;
  *w.pos = {};
  if (!off_screen) *w.pos = {static_cast<std::int8_t>(w.left + 1), static_cast<std::int8_t>(w.top)};
}

void lay_row(const window& w, int row, Row& image) {
  const Row& cells = w.cells[to_size(row - w.top)];
  // Clips the window to the screen: with left at -3 and 20 columns, screen columns 0 to 16 show
  // cells 3 to 19.
  for (int col = std::max(w.left, 0); col < std::min(w.left + w.extent.cols, screen_cols); ++col) {
    image[to_size(col)] = cells[to_size(col - w.left)];
  }
}

// Builds what the row shows now and what it must show, from the bottom window up, so that higher
// windows cover lower ones. A new window is missing from the old image and a closing one from the
// new image; only the differences are written.
void compose_row(int row) {
  const auto changes_row = [row](const window& w) {
    return w.covers(row) && (w.has(W_NEW) || w.has(W_CLOSING));
  };
  if (row != status_screen_row && std::ranges::none_of(windows, changes_row)) return;

  Row old_image = blank_row;
  Row new_image = blank_row;
  for (const window& w : windows) {
    if (w.covers(row)) {
      if (!w.has(W_NEW)) lay_row(w, row, old_image);
      if (!w.has(W_CLOSING)) lay_row(w, row, new_image);
    }
    if (row == status_screen_row && w.status_line) {
      if (!w.has(W_NEW) && !w.has(W_STATUS_NEW)) old_image = *w.status_line;
      if (!w.has(W_CLOSING)) new_image = *w.status_line;
    }
  }
  for (int col = 0; col < screen_cols; ++col) {
    const cell wanted = new_image[to_size(col)];
    if (wipe_screen || wanted != old_image[to_size(col)]) {
      write_cell(row, col, wanted.code, wanted.ch);
    }
  }
}

}  // namespace

void open_window(int row, int col, int rows, int cols) {
  if (windows.empty()) {
    screen_init();
    kbd_open();
    wipe_screen = true;
  }
  // Must come before alloc_window(), which changes the current window.
  flush_row();
  const Extent extent{std::clamp(rows, 0, window_rows), std::clamp(cols, 0, screen_cols)};
  alloc_window(windows.end(), {row - 1, col - 1, extent, std::vector<Row>(to_size(extent.rows))});
}

void open_window_at(int row, int col, int rows, int cols, win_pos& pos) {
  const bool remembered = pos.col != 0 || pos.top != 0;
  open_window(remembered ? pos.top + 1 : row, remembered ? pos.col : col, rows, cols);
  cur_win->pos = &pos;
}

void close_window() {
  if (windows.empty()) fatal("Window Stack Underflow");
  flush_row();
  remember_position(*cur_win);
  const auto is_open = [](const window& w) { return !w.has(W_CLOSING); };
  // The last open window ends the use of the screen at once, without a composition.
  if (std::ranges::count_if(windows, is_open) == 1) {
    screen_done();
    kbd_close();
    cur_win = windows.erase(cur_win);
    return;
  }
  cur_win->flags = W_CLOSING;
  // The next current window is the nearest open one below; if there is none, the lowest open one
  // above.
  const auto below = std::find_if(std::reverse_iterator(cur_win), windows.rend(), is_open);
  cur_win =
      below != windows.rend() ? std::prev(below.base()) : std::ranges::find_if(windows, is_open);
  window_closed = true;
}

void move_window(int drows, int dcols) {
  if (windows.empty() || (drows == 0 && dcols == 0)) return;
  // Brings the window to the screen first, so that clone_window() can treat the original as shown.
  // The copy goes directly above it and so keeps its level in the stack.
  refresh_screen();
  clone_window(std::next(cur_win));
  cur_win->top += drows;
  cur_win->left += dcols;
}

bool raise_window(const win_pos& pos) {
  // A window that is already current stays at its level.
  if (!windows.empty() && cur_win->pos == &pos) return true;
  refresh_screen();
  if (!select_window(pos)) return false;
  clone_window(windows.end());
  return true;
}

// Finds a window by the address of its win_pos, not by the contents, and leaves the order of the
// stack alone.
bool select_window(const win_pos& pos) {
  flush_row();
  const auto found = std::ranges::find_if(
      windows, [&pos](const window& w) { return w.pos == &pos && !w.has(W_CLOSING); });
  if (found == windows.end()) return false;
  cur_win = found;
  return true;
}

// Puts a copy in the same place, so that what is drawn next is deferred and appears in one
// composition. The flush comes first because the original must be on the screen as its cells say.
void renew_window() {
  if (windows.empty() || output_deferred) return;
  flush_row();
  clone_window(std::next(cur_win));
}

Extent window_extent() { return windows.empty() ? Extent{} : cur_win->extent; }

// True only if a window already on the screen has just got its line. A new window needs no
// separate request, since its own composition brings the line along.
bool make_status_line() {
  if (windows.empty() || cur_win->status_line) return false;
  cur_win->status_line = blank_row;
  cur_win->flags |= W_STATUS_NEW;
  if (cur_win->has(W_NEW)) return false;
  status_added = true;
  return true;
}

void put_cell(int row, int col, int code, char ch) {
  if (windows.empty()) return;
  Row* line = line_of(*cur_win, row);
  const int cols = row == status_row ? screen_cols : cur_win->extent.cols;
  if (line == nullptr || col < 1 || col > cols) return;
  if (!output_deferred) {
    if (row != cached_row) flush_row();
    // A closed window must leave the screen before anything is written directly below it.
    if (window_closed) refresh_screen();
    cached_row = row;
    stored_cols.set(to_size(col - 1));
  }
  (*line)[to_size(col - 1)] = {ch, to_byte(code)};
}

void goto_rc(int row, int col) {
  if (windows.empty()) return;
  const std::pair place{cur_win->top + row - 1, cur_win->left + col - 1};
  // The cursor waits here until the composition has shown its window.
  if (output_deferred) {
    pending_cursor = place;
  } else {
    set_cursor_pos(place.first, place.second);
  }
}

void flush_row() {
  if (!cached_row) return;
  // The cache is emptied before the row is written, so a second flush finds nothing to do.
  const int row = *std::exchange(cached_row, std::nullopt);
  const auto stored = std::exchange(stored_cols, {});
  const int screen_row = row == status_row ? status_screen_row : cur_win->top + row - 1;
  const int left = row == status_row ? 0 : cur_win->left;
  if (screen_row >= window_rows) return;
  const Row& line = *line_of(*cur_win, row);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (stored[i]) write_cell(screen_row, left + static_cast<int>(i), line[i].code, line[i].ch);
  }
}

void defer_output() { output_deferred = true; }

void refresh_screen() {
  flush_row();
  if (windows.empty() || !(window_closed || output_deferred || status_added)) return;
  for (int row = 0; row < window_rows; ++row) compose_row(row);
  output_deferred = window_closed = status_added = wipe_screen = false;
  // Flags are cleared only after all rows are composed, as each row needs them. The current window
  // is not erased here, because close_window() and clone_window() have already moved on to
  // another.
  for (auto w = windows.begin(); w != windows.end();) {
    const bool closing = w->has(W_CLOSING);
    w->flags = 0;
    w = closing ? windows.erase(w) : std::next(w);
  }
  if (const auto place = std::exchange(pending_cursor, std::nullopt)) {
    set_cursor_pos(place->first, place->second);
  }
}

void show_screen_now() {
  refresh_screen();
  platform::show_screen();
}

void redraw_screen() {
  for (window& w : windows) {
    // Marking the open windows as new takes them out of the old image, while closing ones still
    // go.
    if (!w.has(W_CLOSING)) w.flags = W_NEW;
  }
  wipe_screen = output_deferred = true;
  refresh_screen();
  platform::repaint_screen();
  set_cursor_type(saved_cursor_type());
}

}  // namespace tarvo
