#include "platform/internal/patience.h"

#include <poll.h>

#include <cerrno>

#include "platform/internal/terminal.h"

namespace tarvo::platform {
namespace {

constexpr std::chrono::milliseconds keys_left_alone{500};
constexpr int moment_ms = 50;

// A companion has no screen of its own, so this must paint nothing.
bool escape_was_typed() {
  if (!console_is_open() && !terminal_is_at_hand()) return false;
  while (console().key_waiting()) {
    if (console().read(Mouse::off) == Input(keys::escape)) return true;
  }
  return false;
}

}  // namespace

bool Patience::wait(int descriptor, short events) const {
  pollfd awaited{.fd = descriptor, .events = events, .revents = 0};
  poll(&awaited, 1, moment_ms);
  if (std::chrono::steady_clock::now() - start_ < keys_left_alone || !escape_was_typed())
    return true;
  errno = ECANCELED;
  return false;
}

}  // namespace tarvo::platform
