/*
 * Switches the terminal between the modes it was found in and raw input, and waits for and reads
 * its bytes. The first take() saves the found modes and installs the signal handlers, so it must
 * come before give_back() and wait(). The saved modes and the latest farewell let the handler for
 * ending signals restore the terminal by itself. SIGWINCH and SIGCONT are then blocked outside
 * wait(), which reports them as a disturbance. When the terminal is lost, the process ends on the
 * spot.
 */
#include "platform/internal/tty.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/internal/host_file.h"
#include "platform/signals.h"

namespace tarvo::platform::tty {
namespace {

// Shared with the signal handlers.
termios found_modes;
// A fixed array, so that the handler needs no allocation; a longer farewell is cut to 256 bytes.
std::array<char, 256> farewell_bytes;
std::size_t farewell_size = 0;
volatile std::sig_atomic_t disturbed = 0;

// The disturbing signals are let in only while waiting, so that none is missed.
sigset_t mask_while_waiting;

// Skips the destructors of static objects, one of which would write to the terminal again.
[[noreturn]] void terminal_gone() { std::_Exit(EXIT_FAILURE); }

// Also while the terminal is lent out: a child that the same signal has ended may have left it raw.
void end_by_signal(int signal, siginfo_t* info, void* /*context*/) {
  if (was_typed(*info)) return;  // in the moment before or after a child
  [[maybe_unused]] const auto sent = ::write(STDOUT_FILENO, farewell_bytes.data(), farewell_size);
  tcsetattr(STDIN_FILENO, TCSANOW, &found_modes);
  // Raised again under the default action, so that the parent sees which signal ended the program.
  // The signal is blocked while its handler runs, and takes effect on return.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void catch_signals() {
  for (const int signal : ending_signals) {
    struct sigaction action = {};
    sigaction(signal, nullptr, &action);
    // A signal ignored from the start, as under nohup, stays ignored.
    if (action.sa_handler == SIG_IGN) continue;
    action.sa_sigaction = end_by_signal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigaction(signal, &action, nullptr);
  }
  sigset_t disturbing;
  sigemptyset(&disturbing);
  for (const int signal : {SIGWINCH, SIGCONT}) {
    std::signal(signal, [](int) { disturbed = 1; });
    sigaddset(&disturbing, signal);
  }
  // Unblocked first, so that the mask saved by the next call lets both in even if the program was
  // started with them blocked.
  sigprocmask(SIG_UNBLOCK, &disturbing, nullptr);
  sigprocmask(SIG_BLOCK, &disturbing, &mask_while_waiting);
}

}  // namespace

bool is_present() { return isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0; }

bool is_in_foreground() {
  // EIO tells a terminal that has hung up from an input that is no terminal.
  if (isatty(STDIN_FILENO) == 0 && errno == EIO) terminal_gone();
  return tcgetpgrp(STDIN_FILENO) == getpgrp();
}

std::optional<Size> size() {
  winsize window{};
  // A size of zero means that the terminal does not know it, and the caller falls back on the
  // database.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) != 0 || window.ws_row == 0 || window.ws_col == 0) {
    return std::nullopt;
  }
  return Size{window.ws_row, window.ws_col};
}

void take(std::string_view farewell) {
  static bool first = true;
  if (first) {
    first = false;
    if (tcgetattr(STDIN_FILENO, &found_modes) != 0) terminal_gone();
    catch_signals();
  }
  const SignalsHeld held;
  farewell_size = farewell.copy(farewell_bytes.data(), farewell_bytes.size());
  // Starts from the found modes each time, so nothing that another program changed meanwhile is
  // kept.
  termios modes = found_modes;
  // Without ICRNL a carriage return stays distinct from a line feed, which the decoder reads as
  // Ctrl-Enter. Without IXON, Ctrl-S and Ctrl-Q arrive as keys, and without ISIG below so does
  // Ctrl-C.
  modes.c_iflag &= ~tcflag_t{BRKINT | ICRNL | IGNCR | INLCR | ISTRIP | IXON};
  modes.c_lflag &= ~tcflag_t{ECHO | ECHONL | ICANON | IEXTEN | ISIG};
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

void give_back() { tcsetattr(STDIN_FILENO, TCSANOW, &found_modes); }

Event wait(std::optional<std::chrono::milliseconds> limit) {
  if (disturbed == 0) {
    const auto ms = limit.value_or(std::chrono::milliseconds(0)).count();
    // 1500 ms become 1 s and 500,000,000 ns.
    const timespec timeout{.tv_sec = ms / 1000, .tv_nsec = ms % 1000 * 1'000'000};
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    // Swaps the mask and starts waiting in one step. A signal that came just before is still
    // pending and interrupts the wait, where a separate unblocking could lose it.
    const int ready = ppoll(&input, 1, limit ? &timeout : nullptr, &mask_while_waiting);
    if (ready > 0) return Event::input;  // or a hang-up, which reading finds out
    if (ready < 0 && errno != EINTR) terminal_gone();
    // The time ran out, or some other signal interrupted the wait.
    if (disturbed == 0) return Event::none;
  }
  disturbed = 0;
  return Event::disturbed;
}

std::optional<char> read_byte(std::chrono::milliseconds limit) {
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
  if (poll(&input, 1, static_cast<int>(limit.count())) <= 0) return std::nullopt;
  char byte = 0;
  const auto count = ::read(STDIN_FILENO, &byte, 1);
  if (count == 1) return byte;
  // As VMIN is 1, a read of no bytes after poll() reported the descriptor ready means a hang-up,
  // not a lack of input.
  if (count == 0 || (errno != EINTR && errno != EAGAIN)) terminal_gone();
  return std::nullopt;
}

void discard_input() { tcflush(STDIN_FILENO, TCIFLUSH); }

void write(std::string_view bytes) {
  if (!write_fully(STDOUT_FILENO, bytes)) terminal_gone();
}

}  // namespace tarvo::platform::tty
