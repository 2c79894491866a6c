// Drawing in the current window. Texts are written as they stand: none is ever taken as a format.
#pragma once

#include <string_view>

#include "runtime/display.h"
#include "runtime/window.h"

namespace tarvo {

// These three give the number of the text's characters that they wrote.
int print_at(int row, int col, int attr, std::string_view text);
int put_string(int row, int col, int attr, int n, std::string_view text);
// Blanks the rest of the field in ATTR_NORMAL.
int print_padded(int row, int col, int attr, int width, std::string_view text);

// These two give the width. put_padded() blanks the rest of the field in `attr`; print_centered()
// leaves it alone.
int put_padded(int row, int col, int attr, int width, std::string_view text);
int print_centered(int row, int col, int attr, int width, std::string_view text);

void repeat_char(int row, int col, int attr, int count, char ch);
void repeat_char_down(int row, int col, int attr, int count, char ch);
void fill_area(int row, int col, int attr, int rows, int cols, char fill_char = ' ');
void clear_window(int attr, char ch);

// The line style of the dialogs, and of every line that is drawn without naming one.
inline constexpr int box_style = single_line;

void box_window(int style, int attr);
void draw_box(int row, int col, int attr, int height, int width, int style = box_style);
// Separators end in tees, which join the sides of a box.
void draw_hline(int row, int col, int attr, int width, int style = box_style);
void draw_vline(int row, int col, int attr, int height, int style = box_style);

// Writes the key-help line. "^" switches the highlight on and off, and what follows ">" is
// highlighted and set flush right.
void show_keys(std::string_view text);

}  // namespace tarvo
