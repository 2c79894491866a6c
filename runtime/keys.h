// Key codes, and the reading of keys.
#pragma once

#include "platform/key.h"

namespace tarvo {

// A printable character is its own code. So is any other control character, which is why Ctrl-E
// reads as F1; characters from 128 up are negative, and a key without meaning is 0.
enum KeyCode : int {
  KENTER = 1,
  KTAB,
  KESC,
  KBS,
  KF1,
  KF2,
  KF3,
  KF4,
  KF5,
  KF6,
  KF7,
  KF8,
  KF9,
  KF10,
  KLEFT,
  KRIGHT,
  KUP,
  KDOWN,
  KINS,
  KDEL,
  KHOME,
  KEND,
  KPGUP,
  KPGDN,
};

// Composes the screen and waits for a key. Ctrl-C repaints the screen and is never returned.
int get_key();
// The key that is waiting, or 0.
int poll_key();
int map_key(platform::Key key);
void wait_for_enter();

// The key that ended the last field or menu: 0 after a value was accepted or an item chosen.
int end_key();
void set_end_key(int key);

// The keyboard needs no preparation; these mark where it would get one.
inline void kbd_open() {}
inline void kbd_close() {}

// What F1 does. Nothing, until the help system has set the hook.
using HelpHook = void (*)(int topic);
void set_help_hook(HelpHook hook);
void request_help(int topic);

// Composes the screen first, so that the sound comes with its reason.
void beep();

}  // namespace tarvo
