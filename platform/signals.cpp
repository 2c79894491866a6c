/*
 * Blocks the ending signals while an object lives. Putting the earlier mask back, instead of
 * unblocking, lets such objects nest.
 */
#include "platform/signals.h"

namespace tarvo::platform {

SignalsHeld::SignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : ending_signals) sigaddset(&held, signal);
  sigprocmask(SIG_BLOCK, &held, &before_);
}

SignalsHeld::~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace tarvo::platform
