/*
 * Draws text, fills, lines and boxes in the current window, and writes the key-help line.
 * Everything ends in put_cell(), either through print_at() for text or through fill_area() for
 * repeated characters. Lines carry ATTR_BOX, so their characters are style codes that become
 * visible characters only when the cell reaches the display. Rows and columns count from 1.
 */
#include "runtime/draw.h"

#include "platform/bytes.h"

namespace tarvo {
namespace {

// The width includes both ends: at column 5 with width 20, the ends go to columns 5 and 24 and the
// 18 cells between them to 6 through 23.
void line_across(int row, int col, int attr, int width, int style, Piece first, Piece last) {
  const int code = attr | ATTR_BOX;
  put_cell(row, col, code, line_code(style, first));
  repeat_char(row, col + 1, code, width - 2, line_code(style, Piece::horizontal));
  put_cell(row, col + width - 1, code, line_code(style, last));
}

// The part of a vertical line between its two ends.
void line_down(int row, int col, int attr, int height, int style) {
  // A height of 2 leaves a count of 0, for which fill_area() draws nothing.
  repeat_char_down(row + 1, col, attr | ATTR_BOX, height - 2, line_code(style, Piece::vertical));
}

}  // namespace

int print_at(int row, int col, int attr, std::string_view text) {
  for (const char ch : text) put_cell(row, col++, attr, ch);
  return length(text);
}

int put_string(int row, int col, int attr, int n, std::string_view text) {
  // substr() cuts the text at n but does not extend it, so a shorter text gives a smaller result,
  // on which the padding functions rely.
  return print_at(row, col, attr, text.substr(0, to_size(n)));
}

int print_padded(int row, int col, int attr, int width, std::string_view text) {
  const int written = put_string(row, col, attr, width, text);
  repeat_char(row, col + written, ATTR_NORMAL, width - written, ' ');
  return written;
}

int put_padded(int row, int col, int attr, int width, std::string_view text) {
  const int written = put_string(row, col, attr, width, text);
  repeat_char(row, col + written, attr, width - written, ' ');
  return width;
}

int print_centered(int row, int col, int attr, int width, std::string_view text) {
  // An odd blank goes to the right: 7 characters in a width of 20 start 6 columns in and leave 7
  // after them.
  print_at(row, col + (width - length(text)) / 2, attr, text);
  return width;
}

void repeat_char(int row, int col, int attr, int count, char ch) {
  fill_area(row, col, attr, 1, count, ch);
}

void repeat_char_down(int row, int col, int attr, int count, char ch) {
  fill_area(row, col, attr, count, 1, ch);
}

void fill_area(int row, int col, int attr, int rows, int cols, char fill_char) {
  for (int r = row; r < row + rows; ++r) {
    for (int c = col; c < col + cols; ++c) put_cell(r, c, attr, fill_char);
  }
}

void clear_window(int attr, char ch) {
  fill_area(1, 1, attr, window_extent().rows, window_extent().cols, ch);
}

void box_window(int style, int attr) {
  draw_box(1, 1, attr, window_extent().rows, window_extent().cols, style);
}

void draw_box(int row, int col, int attr, int height, int width, int style) {
  // With a single row or column the opposite sides would fall on the same cells, so such a window
  // gets no box.
  if (window_extent().rows < 2 || window_extent().cols < 2) return;
  line_across(row, col, attr, width, style, Piece::top_left, Piece::top_right);
  line_across(row + height - 1, col, attr, width, style, Piece::bottom_left, Piece::bottom_right);
  line_down(row, col, attr, height, style);
  line_down(row, col + width - 1, attr, height, style);
}

void draw_hline(int row, int col, int attr, int width, int style) {
  line_across(row, col, attr, width, style, Piece::left_tee, Piece::right_tee);
}

void draw_vline(int row, int col, int attr, int height, int style) {
  // The tees replace the first and last cell of the line, so line_down() fills only the rows
  // between.
  put_cell(row, col, attr | ATTR_BOX, line_code(style, Piece::top_tee));
  line_down(row, col, attr, height, style);
  put_cell(row + height - 1, col, attr | ATTR_BOX, line_code(style, Piece::bottom_tee));
}

void show_keys(std::string_view text) {
  const bool needs_composing = make_status_line();
  // Wiping the whole line first removes what a longer earlier help text left behind.
  repeat_char(status_row, 1, ATTR_BRIGHT, screen_cols, ' ');
  bool highlight = false;
  // Column 1 stays blank. Text beyond the last column is dropped, and a ">" that comes after it is
  // then never reached.
  for (int col = 2; !text.empty() && col <= screen_cols;) {
    const char ch = text.front();
    text.remove_prefix(1);
    if (ch == '>') {
      // What follows is written as it stands, "^" included, and ends one column before the edge:
      // with 80 columns, 8 characters take 72 through 79.
      print_at(status_row, screen_cols - length(text), ATTR_REVERSE, text);
      break;
    }
    if (ch == '^') {
      highlight = !highlight;
    } else {
      put_cell(status_row, col++, highlight ? ATTR_REVERSE : ATTR_BRIGHT, ch);
    }
  }
  if (needs_composing) refresh_screen();
}

}  // namespace tarvo
