/*
 * Turns the platform's key events into what the menus ask for: a key code, a Y or N, or a typed
 * line shown at the cursor. read_key_code() and input_line() note in one shared flag whether Esc
 * ended them, so a caller has to look at it before the next such call. The other two waits leave
 * the flag alone.
 */
#include "menus/keyboard.h"

#include "menus/screen.h"
#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/console.h"
#include "platform/keyboard.h"

namespace tarvo::menus {
namespace {

namespace keys = platform::keys;

bool escaped = false;

// In column 1 the last character stands at the end of the row above, because shown text wraps.
void erase_last_character() {
  const auto [row, col] = cursor_place();
  const Place last = col > 1 ? Place{row, col - 1} : Place{row - 1, platform::screen_cols};
  move_cursor(last);
  show_literal(" ");
  move_cursor(last);
}

}  // namespace

bool escape_flag() { return escaped; }

void set_escape_flag(bool on) { escaped = on; }

int read_key_code() {
  const platform::Input input = platform::read_key_or_click();
  const auto* key = std::get_if<platform::Key>(&input);
  const int code = key_code(key != nullptr ? *key : keys::enter);
  escaped = code == key_code(keys::escape);
  return code;
}

void wait_any_key() {
  platform::discard_keys();
  platform::read_key();
}

bool yes_no_key() {
  for (;;) {
    const char letter = to_upper(static_cast<char>(platform::read_key().ch));
    if (letter != 'Y' && letter != 'N') continue;
    show_literal({&letter, 1});
    return letter == 'Y';
  }
}

std::string input_line(int max_length) {
  for (std::string text;;) {
    const platform::Key key = platform::read_key();
    escaped = key == keys::escape;
    if (escaped) return "";
    if (key_code(key) == key_code(keys::enter)) return text;
    const bool has_room = length(text) < max_length;
    // Left erases like Backspace only while there is room. In a full text it does nothing.
    if (key == keys::backspace || (key == keys::left && has_room)) {
      if (text.empty()) continue;
      text.pop_back();
      erase_last_character();
    } else if (key.ch != 0 && has_room) {
      text += static_cast<char>(key.ch);
      show_literal({&text.back(), 1});
    }
  }
}

}  // namespace tarvo::menus
