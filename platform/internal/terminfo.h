// What the terminal database says about a terminal.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "platform/internal/key_decoder.h"

namespace tarvo::platform {

// Control strings are ready to be sent, and empty where the terminal lacks the ability.
struct Terminfo {
  int rows = 0;
  int cols = 0;
  int colours = 0;
  bool has_mouse = false;
  bool corner_scrolls = false;  // writing the bottom right cell moves the screen up

  std::string clear, clear_to_line_end, insert_blank, bell;
  std::string hide_cursor, show_cursor;
  std::string plain, bold, blink, reverse, underline;
  std::array<std::string, 16> foreground;
  std::array<std::string, 8> background;
  std::string enable_lines, start_lines, end_lines;
  std::map<char, char> line_characters;  // by their VT100 names
  std::string cursor_address;            // takes parameters: see move_to()
  KeySequences keys;

  std::string move_to(int row, int col) const;
};

// Nothing when TERM is unknown or names a terminal that cannot place its cursor.
std::optional<Terminfo> load_terminfo();

}  // namespace tarvo::platform
