// The menu library's keyboard.
#pragma once

#include <string>

#include "platform/key.h"

namespace tarvo::menus {

// An ordinary key's character, or an extended key's scan code times 256.
constexpr int key_code(platform::Key key) {
  // Enter arrives as a line feed when it was typed while another program had the terminal.
  if (key == platform::keys::ctrl_enter) return '\r';
  return key.ch != 0 ? key.ch : key.scan * 256;
}

// Whether the last bar menu, read_key_code() or input_line() ended with Esc.
bool escape_flag();
void set_escape_flag(bool on);

// A click reads as Enter.
int read_key_code();
// Keys typed ahead do not count.
void wait_any_key();
// Waits for Y or N, and shows the letter.
bool yes_no_key();
// Shows what is typed at the cursor. Esc gives the empty text.
std::string input_line(int max_length);

}  // namespace tarvo::menus
