// The only code of the log programs that touches the screen. Windows hold attribute codes and
// line-style codes; here they become the colours and characters of the display in use.
#pragma once

#include <array>
#include <cstdint>

namespace tarvo {

// Attribute codes, named for their look on a monochrome display.
inline constexpr int ATTR_NORMAL = 1;
inline constexpr int ATTR_REVERSE = 2;
inline constexpr int ATTR_UNDERLINE = 3;
inline constexpr int ATTR_BLINK = 4;
inline constexpr int ATTR_BRIGHT = 5;
inline constexpr int ATTR_BLINK_REVERSE = 6;
inline constexpr int ATTR_BRIGHT_UNDERLINE = 7;
inline constexpr int ATTR_BLINK_BRIGHT = 8;
inline constexpr int attr_count = 16;
// Added to a code: the cell's character is a line-style code.
inline constexpr int ATTR_BOX = 0x10;

inline constexpr int box_count = 7;
inline constexpr int single_line = 0;
inline constexpr int double_horizontal = 1;
inline constexpr int double_line = 3;

enum class Piece {
  top_right = 1,
  top_left,
  bottom_left,
  bottom_right,
  left_tee,
  right_tee,
  horizontal,
  vertical,
  cross,
  bottom_tee,
  top_tee,
};
inline constexpr int pieces_per_style = 11;

constexpr char line_code(int style, Piece piece) {
  return static_cast<char>(style * pieces_per_style + static_cast<int>(piece));
}

// The display attribute of each code.
using AttrTable = std::array<std::uint8_t, attr_count>;

enum class CursorType { at_start, hidden, visible };

void screen_init();
// Clears the screen and gives the cursor back. Windows stay as they are, for redraw_screen().
void screen_done();

bool is_colour();
void load_attr_table(const AttrTable& table);
// Exchanges the table in use with the default table of the other kind of display.
void swap_attr_tables();

// Gives the type that was in use.
CursorType set_cursor_type(CursorType type);
// The type that was in use when screen_done() last ran.
CursorType saved_cursor_type();

// Screen rows and columns count from 0 here.
void set_cursor_pos(int row, int col);
void write_cell(int row, int col, int code, char ch);

class ScopedCursor {
 public:
  explicit ScopedCursor(CursorType type) : before_(set_cursor_type(type)) {}
  ~ScopedCursor() { set_cursor_type(before_); }
  ScopedCursor(const ScopedCursor&) = delete;
  ScopedCursor& operator=(const ScopedCursor&) = delete;

 private:
  CursorType before_;
};

}  // namespace tarvo
