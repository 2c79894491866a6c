// The signals that end a program, and how to make them wait.
#pragma once

#include <array>
#include <csignal>

namespace tarvo::platform {

inline constexpr std::array ending_signals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// While one of these lives, an ending signal stays pending.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_{};
};

}  // namespace tarvo::platform
