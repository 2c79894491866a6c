// A wait for a printer, a pipe or the spooler, any of which may never be ready.
#pragma once

#include <chrono>

namespace tarvo::platform {

// For the first half second the keyboard is left alone, since what is typed ahead is meant for
// later. From then on Esc ends the wait, other keys are dropped, and a terminal that goes away ends
// the program.
class Patience {
 public:
  // Waits until the descriptor has one of the events of poll(2), but only for a moment; without a
  // descriptor, for all of that moment. False when the user has given up.
  [[nodiscard]] bool wait(int descriptor = -1, short events = 0) const;

 private:
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace tarvo::platform
