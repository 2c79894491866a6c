/*
 * Turns window settings into a fixed-size string of hexadecimal digits and back, and merges the
 * changes of two users. Encoding and decoding walk the same table, so its order is the order in
 * the file. Merging walks it to compare the settings one by one.
 */
#include "help/help_header.h"

#include "runtime/text.h"
#include "runtime/window.h"

namespace tarvo {
namespace {

using Setting = int help_hdr::*;

struct HeaderField {
  Setting member;
  int digits;
  int lowest;
  int highest;
};

constexpr HeaderField header_fields[] = {
    {&help_hdr::row, 2, 1, last_help_row},        {&help_hdr::col, 2, 1, screen_cols},
    {&help_hdr::width, 2, 3, screen_cols},        {&help_hdr::height, 2, 3, last_help_row},
    {&help_hdr::style, 1, 0, box_count - 1},      {&help_hdr::box_attr, 1, 0, attr_count - 1},
    {&help_hdr::text_attr, 1, 0, attr_count - 1}, {&help_hdr::yes_no, 1, 0, 15},
    {&help_hdr::tab, 1, 1, largest_tab},
};

std::string put_hex(int value, int digits) {
  return formatted("%0*x", digits, static_cast<unsigned>(value));
}

int get_hex(std::string_view field) {
  int value = 0;
  for (const char c : field) value = value * 16 + (c >= 'a' && c <= 'f' ? c - 'a' + 10 : c - '0');
  return value;
}

bool is_on_screen(const help_hdr& header) {
  return header.row + header.height - 1 <= last_help_row &&
         header.col + header.width - 1 <= screen_cols;
}

}  // namespace

std::string encode_hdr(const help_hdr& header) {
  std::string bytes;
  for (const HeaderField& field : header_fields)
    bytes += put_hex(header.*field.member, field.digits);
  // The fields take 13 digits, so 27 zeros follow.
  bytes.resize(help_header_size, '0');
  return bytes;
}

help_hdr decode_hdr(std::string_view bytes) {
  help_hdr header;
  for (const HeaderField& field : header_fields) {
    const int value = get_hex(bytes.substr(0, to_size(field.digits)));
    // One value out of range drops the whole header, rather than mixing stored and default
    // settings.
    if (value < field.lowest || value > field.highest) return default_help_hdr;
    header.*field.member = value;
    bytes.remove_prefix(to_size(field.digits));
  }
  // Values that are in range singly can still clash: row 20 with height 10 would end at row 29.
  return is_on_screen(header) ? header : default_help_hdr;
}

help_hdr merge_hdr(help_hdr stored, const help_hdr& before, const help_hdr& after) {
  for (const HeaderField& field : header_fields) {
    // Compared with `before`, not with `stored`, so another user's new tab size stays when this
    // user has only moved the window.
    if (after.*field.member != before.*field.member) stored.*field.member = after.*field.member;
  }
  if (is_on_screen(stored)) return stored;
  // Say the window stood at row 1 with height 12; one user makes it 20 high and this one moves it
  // to row 10. Together that would end at row 29, so row 10 and height 12 are taken. The other
  // settings stay merged.
  for (const Setting member :
       {&help_hdr::row, &help_hdr::col, &help_hdr::width, &help_hdr::height}) {
    stored.*member = after.*member;
  }
  return stored;
}

}  // namespace tarvo
