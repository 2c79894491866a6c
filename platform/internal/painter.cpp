#include "platform/internal/painter.h"

#include <utility>

#include "platform/bytes.h"
#include "platform/codepage.h"

namespace tarvo::platform {
namespace {

constexpr int bright_bit = 0x08;
constexpr int blink_bit = 0x80;

// The PC counts blue, green, red; a terminal counts red, green, blue.
constexpr std::array<std::size_t, 8> terminal_colour = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

void Painter::start_over(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  shown_.reset();
}

std::string Painter::paint(const Frame& frame) {
  if (!shown_) {
    out_ += (utf8_ ? "" : info_.enable_lines) + info_.plain + info_.clear;
    pen_ = {};
    position_.reset();
    shown_.emplace().cursor.visible = !frame.cursor.visible;
  }
  const bool was_visible = shown_->cursor.visible;
  if (was_visible && !frame.cursor.visible) out_ += info_.hide_cursor;
  for (int row = 0; row < std::min(rows_, screen_rows); ++row) paint_row(frame, row);
  move(std::min(frame.cursor.row, rows_ - 1), std::min(frame.cursor.col, cols_ - 1));
  if (!was_visible && frame.cursor.visible) out_ += info_.show_cursor;
  shown_ = frame;
  return std::exchange(out_, {});
}

void Painter::paint_row(const Frame& frame, int row) {
  const auto& wanted = frame.cells[to_size(row)];
  const auto& shown = shown_->cells[to_size(row)];
  for (int col = 0; col < std::min(cols_, screen_cols); ++col) {
    if (wanted[to_size(col)] == shown[to_size(col)]) continue;
    if (info_.corner_scrolls && row == rows_ - 1 && col == cols_ - 1) {
      paint_corner(frame);
    } else {
      put(row, col, wanted[to_size(col)]);
    }
  }
}

// The corner is written one cell to the left, and pushed into place by inserting its neighbour.
void Painter::paint_corner(const Frame& frame) {
  if (info_.insert_blank.empty() || cols_ < 2) return;
  const auto& cells = frame.cells[to_size(rows_ - 1)];
  put(rows_ - 1, cols_ - 2, cells[to_size(cols_ - 1)]);
  move(rows_ - 1, cols_ - 2);
  out_ += info_.insert_blank;
  put(rows_ - 1, cols_ - 2, cells[to_size(cols_ - 2)]);
}

void Painter::put(int row, int col, Cell cell) {
  move(row, col);
  const std::uint8_t ch = is_invisible(cell.attr) ? ' ' : cell.ch;
  const auto line = info_.line_characters.find(line_drawing_name(ch));
  const bool line_drawing = !utf8_ && line != info_.line_characters.end();
  pick_up({cell.attr, line_drawing});
  if (utf8_) {
    out_ += utf8_glyph(ch);
  } else {
    out_ += line_drawing ? line->second : ascii_glyph(ch);
  }
  position_ = {row, col + 1};  // past the last column this matches no cell, as it should
}

void Painter::move(int row, int col) {
  if (position_ == std::pair(row, col)) return;
  out_ += info_.move_to(row, col);
  position_ = {row, col};
}

void Painter::pick_up(Pen pen) {
  if (pen == pen_) return;
  if (pen_.line_drawing) out_ += info_.end_lines;
  out_ += info_.plain + (colour_ ? colour_look(pen.attr) : mono_look(pen.attr));
  if ((pen.attr & blink_bit) != 0) out_ += info_.blink;
  if (pen.line_drawing) out_ += info_.start_lines;
  pen_ = pen;
}

std::string Painter::colour_look(std::uint8_t attr) const {
  // The PC's ordinary text is the terminal's, so that a cleared screen has the user's own colours.
  if (attr == Cell{}.attr) return "";
  const std::size_t foreground = terminal_colour[attr & 7];
  const std::string& background = info_.background[terminal_colour[attr >> 4 & 7]];
  if ((attr & bright_bit) == 0) return info_.foreground[foreground] + background;
  if (info_.colours < 16) return info_.bold + info_.foreground[foreground] + background;
  return info_.foreground[foreground + bright_bit] + background;
}

std::string Painter::mono_look(std::uint8_t attr) const {
  if ((attr & 0x77) == 0x70) return info_.reverse;
  return ((attr & bright_bit) != 0 ? info_.bold : "") + ((attr & 7) == 1 ? info_.underline : "");
}

// Sent as blanks, because some terminals force a contrast on text in its background's colour.
bool Painter::is_invisible(std::uint8_t attr) const {
  return colour_ ? (attr & 0x0F) == (attr >> 4 & 7) : (attr & 0x77) == 0;
}

}  // namespace tarvo::platform
