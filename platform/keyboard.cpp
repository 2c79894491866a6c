/*
 * Reads keys and clicks from the console. The waiting reads first bring the stored screen up to
 * date, whereas the pause leaves the terminal's contents alone.
 */
#include "platform/keyboard.h"

#include "platform/screen.h"

namespace tarvo::platform {

Key read_key() {
  if (!key_waiting()) show_screen();
  // std::get throws on a Click, so the mouse must stay off here.
  return std::get<Key>(console().read(Mouse::off));
}

Input read_key_or_click() {
  show_screen();
  return console().read(Mouse::on);
}

bool key_waiting() {
  show_screen_if_due();
  return console().key_waiting();
}

void discard_keys() { console().discard_keys(); }

void pause_in_place(std::string_view prompt) {
  discard_keys();
  if (!prompt.empty()) console().add_line(prompt);
  console().read(Mouse::off);
}

}  // namespace tarvo::platform
