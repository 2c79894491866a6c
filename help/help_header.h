// The window settings that stand before each help text. docs/help-files.md describes the format.
#pragma once

#include <string>
#include <string_view>

#include "runtime/display.h"

namespace tarvo {

inline constexpr int help_header_size = 40;
inline constexpr int last_help_row = 23;  // the key-help line stays in view
inline constexpr int largest_tab = 8;
inline constexpr int no_frame = 255;

struct help_hdr {
  int row = 12;
  int col = 1;
  int width = 80;  // both with the frame
  int height = 12;
  int style = single_line;
  int box_attr = ATTR_REVERSE;
  int text_attr = ATTR_BRIGHT;
  int yes_no = 1;  // kept, though nothing acts on it
  int tab = 4;

  bool operator==(const help_hdr&) const = default;
};

inline constexpr help_hdr default_help_hdr;

std::string encode_hdr(const help_hdr& header);
// Settings that make no sense give the default window.
help_hdr decode_hdr(std::string_view bytes);

// The stored settings with the changes from `before` to `after`. Where two users' moving and
// resizing would together push the window off the screen, it gets the place and size of `after`.
help_hdr merge_hdr(help_hdr stored, const help_hdr& before, const help_hdr& after);

}  // namespace tarvo
