// The PC's keyboard and mouse. Whoever waits here shows the screen first.
#pragma once

#include <string_view>

#include "platform/key.h"

namespace tarvo::platform {

Key read_key();
Input read_key_or_click();
bool key_waiting();
void discard_keys();

// Waits for a key without painting over what a child or an error message has left on the terminal.
// A prompt goes on a line of its own below that. Keys typed before do not count.
void pause_in_place(std::string_view prompt = {});

}  // namespace tarvo::platform
