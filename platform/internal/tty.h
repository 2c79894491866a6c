// The terminal device on standard input and output: its modes, its size and its bytes. A device
// that has gone away ends the program.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace tarvo::platform::tty {

struct Size {
  int rows = 0;
  int cols = 0;
};

bool is_present();
bool is_in_foreground();
std::optional<Size> size();

// Raw mode: every key is delivered at once, unechoed, and none is a signal. `farewell` is what a
// signal that ends the program sends to the terminal before the modes are put back.
void take(std::string_view farewell);
// The modes that the first take() found.
void give_back();

enum class Event { none, input, disturbed };  // disturbed: resized, or continued after a stop

// Without a limit, waits for as long as it takes.
Event wait(std::optional<std::chrono::milliseconds> limit);
std::optional<char> read_byte(std::chrono::milliseconds limit);
void discard_input();
void write(std::string_view bytes);

}  // namespace tarvo::platform::tty
