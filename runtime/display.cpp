/*
 * Translates the attribute and line-style codes of the windows into what the display shows, and
 * keeps the cursor state. screen_init() picks the attribute table for the adapter, and
 * write_cell() looks each code up in it at the moment of writing. A table that is loaded or
 * swapped in therefore affects only cells written afterwards.
 */
#include "runtime/display.h"

#include <utility>

#include "platform/bytes.h"
#include "platform/screen.h"
#include "runtime/window.h"

namespace tarvo {
namespace {

constexpr AttrTable colour_attrs = {0x00, 0x03, 0x6F, 0x2F, 0x13, 0x0F, 0x6E, 0x0C,
                                    0x1F, 0x0E, 0x1F, 0x2F, 0x3F, 0x4F, 0x5F, 0x6F};
constexpr AttrTable mono_attrs = {0x00, 0x07, 0x70, 0x01, 0x87, 0x0F, 0xF0, 0x09,
                                  0x8F, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07};

// Each row is one style, with its pieces in the order of Piece, because line_code() computes the
// position from both.
constexpr std::string_view box_chars =
    "\xBF\xDA\xC0\xD9\xC3\xB4\xC4\xB3\xC5\xC1\xC2"  // single
    "\xB8\xD5\xD4\xBE\xC6\xB5\xCD\xB3\xD8\xCF\xD1"  // double across, single down
    "\xB7\xD6\xD3\xBD\xC7\xB6\xC4\xBA\xD7\xD0\xD2"  // single across, double down
    "\xBB\xC9\xC8\xBC\xCC\xB9\xCD\xBA\xCE\xCA\xCB"  // double
    "\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB"  // solid
    "++++++-|+++"
    "           ";
static_assert(length(box_chars) == box_count * pieces_per_style);

AttrTable attr_table = mono_attrs;
AttrTable alt_attrs = colour_attrs;
CursorType cursor_type = CursorType::at_start;
CursorType saved_type = CursorType::hidden;

char box_char(char code) {
  // Codes start at 1. Style 1 with top_right is 12, thus index 11; code 0 wraps to a huge index
  // and gives a blank.
  const std::size_t index = to_byte(code) - std::size_t{1};
  return index < box_chars.size() ? box_chars[index] : ' ';
}

}  // namespace

void screen_init() {
  attr_table = is_colour() ? colour_attrs : mono_attrs;
  alt_attrs = is_colour() ? mono_attrs : colour_attrs;
  set_cursor_type(CursorType::hidden);
}

void screen_done() {
  refresh_screen();
  platform::fill_screen({});
  // Keeps the type in use before the screen was given back, for saved_cursor_type().
  saved_type = set_cursor_type(CursorType::at_start);
  set_cursor_pos(1, 1);
  defer_output();
}

bool is_colour() { return platform::video_adapter() == platform::Adapter::vga; }

void load_attr_table(const AttrTable& table) { attr_table = table; }

// A table set by load_attr_table() moves to alt_attrs, so a second swap brings it back.
void swap_attr_tables() { std::swap(attr_table, alt_attrs); }

CursorType set_cursor_type(CursorType type) {
  platform::show_cursor(type != CursorType::hidden);
  return std::exchange(cursor_type, type);
}

CursorType saved_cursor_type() { return saved_type; }

void set_cursor_pos(int row, int col) {
  flush_row();
  platform::place_cursor(row, col);
}

void write_cell(int row, int col, int code, char ch) {
  const char shown = (code & ATTR_BOX) != 0 ? box_char(ch) : ch;
  // The remainder drops ATTR_BOX: 0x15 selects entry 5.
  platform::set_cell(row, col, {to_byte(shown), attr_table[to_size(code % attr_count)]});
}

}  // namespace tarvo
