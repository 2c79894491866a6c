/*
 * Turns platform keys into the codes of KeyCode and keeps the two settings that fields and menus
 * share: the last end key and the help hook. The screen is composed before a key is read, so the
 * user sees what was drawn so far.
 */
#include "runtime/keys.h"

#include <optional>
#include <utility>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "runtime/window.h"

namespace tarvo {
namespace {

namespace keys = platform::keys;

constexpr int ctrl_c = 3;

constexpr std::pair<platform::Key, KeyCode> cursor_keys[] = {
    {keys::home, KHOME},   {keys::up, KUP},   {keys::page_up, KPGUP}, {keys::left, KLEFT},
    {keys::right, KRIGHT}, {keys::end, KEND}, {keys::down, KDOWN},    {keys::page_down, KPGDN},
    {keys::insert, KINS},  {keys::del, KDEL},
};

int last_end_key = 0;
HelpHook help_hook = nullptr;

// Nothing for Ctrl-C, which has then done its work.
std::optional<int> read_key() {
  refresh_screen();
  const platform::Key key = platform::read_key();
  if (key.ch >= ' ' && key.ch <= 127) return key.ch;
  // Ctrl-C has to be caught before map_key(), because its code 3 is also the value of KESC.
  if (key.ch != ctrl_c) return map_key(key);
  redraw_screen();
  return std::nullopt;
}

}  // namespace

int get_key() {
  for (;;) {
    if (const auto key = read_key()) return *key;
  }
}

// Does not wait. Ctrl-C repaints the screen here too, and then counts as no key.
int poll_key() { return platform::key_waiting() ? read_key().value_or(0) : 0; }

// Scan codes are compared first, and the character counts only when none of them fits.
int map_key(platform::Key key) {
  if (key.scan >= keys::function(1).scan && key.scan <= keys::function(10).scan) {
    return KF1 + key.scan - keys::function(1).scan;
  }
  for (const auto& [cursor_key, code] : cursor_keys) {
    if (key.scan == cursor_key.scan) return code;
  }
  switch (key.ch) {
    case '\r':
    case '\n': return KENTER;
    case '\b': return KBS;
    case '\t': return KTAB;
    case keys::escape.ch: return KESC;
    // Characters from 128 up become negative, 233 for example -23, so a test for codes from the
    // blank up leaves them out.
    default: return key.ch < 128 ? key.ch : key.ch - 256;
  }
}

void wait_for_enter() {
  while (get_key() != KENTER) {
  }
}

int end_key() { return last_end_key; }

void set_end_key(int key) { last_end_key = key; }

void set_help_hook(HelpHook hook) { help_hook = hook; }

void request_help(int topic) {
  if (help_hook != nullptr) help_hook(topic);
}

void beep() {
  refresh_screen();
  platform::sound_bell();
}

}  // namespace tarvo
