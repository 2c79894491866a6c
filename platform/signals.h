// The signals that end a program, and how to make them wait.
#pragma once

#include <array>
#include <csignal>

namespace tarvo::platform {

inline constexpr std::array ending_signals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// Whether the signal is the terminal's Ctrl-C or Ctrl-\, which is meant for a child at most.
inline bool was_typed(const siginfo_t& info) {
  return info.si_code == SI_KERNEL && (info.si_signo == SIGINT || info.si_signo == SIGQUIT);
}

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
