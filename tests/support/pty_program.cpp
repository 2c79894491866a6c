/*
 * Runs a program in a child process on a pseudo-terminal and feeds what it writes to libvterm,
 * whose screen the tests then read. Output is taken in, and the program's end noticed, only inside
 * wait_until(), on which the other waits, send() and click() are built. The queries show the state
 * as of the last wait, so a test has to wait for an effect before it looks. Once the child has
 * been reaped its exit code is kept, and from then on an unmet wait throws at once.
 */
#include "tests/support/pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>
#include <vterm.h>

#include <array>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <utility>

#include "platform/ascii.h"
#include "platform/bytes.h"
#include "tests/support/keys.h"

namespace tarvo::test {
namespace {

constexpr std::chrono::seconds patience{30};

winsize window_size(int rows, int cols) {
  return {static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
}

int pc_colour(const VTermColor& colour, int by_default) {
  // ANSI numbers have red in bit 0 and blue in bit 2, while PC attributes have them the other way
  // round. Bright red, 9, thus becomes 4 | 8 = 12.
  constexpr std::array order = {0, 4, 2, 6, 1, 5, 3, 7};
  if ((colour.type & VTERM_COLOR_DEFAULT_MASK) != 0) return by_default;
  return order[colour.indexed.idx & 7U] | (colour.indexed.idx & 8);
}

[[noreturn]] void become(std::vector<std::string> command, const Launch& launch, int terminal) {
  // Starts a new session with the terminal as its controlling one and as standard input, output
  // and error. Closing the master can then hang up the program, and its process group can be
  // killed as a whole.
  login_tty(terminal);
  // Ignored signals stay ignored across exec, so they are reset here. This comes before in_child,
  // whose own signal settings therefore last.
  for (int number = 1; number < NSIG; ++number) std::signal(number, SIG_DFL);
  if (launch.in_child) launch.in_child();
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  std::perror(arguments[0]);
  // Reached only when exec has failed; the reason has gone to the pseudo-terminal. _exit leaves
  // out the exit handlers and buffers copied from the test process.
  _exit(127);
}

}  // namespace

struct PtyProgram::State {
  int master = -1;
  int slave = -1;  // kept open to read the modes after the program has ended
  pid_t child = 0;
  termios modes_found{};
  std::unique_ptr<VTerm, decltype(&vterm_free)> emulator{nullptr, vterm_free};
  // libvterm keeps a pointer to this table and to the State, so both must stay in place as long as
  // the emulator is in use.
  VTermScreenCallbacks callbacks{};
  bool cursor_visible = true;
  bool mouse = false;

  VTermScreenCell cell(int row, int col) const {
    VTermScreenCell result{};
    vterm_screen_get_cell(vterm_obtain_screen(emulator.get()), {row - 1, col - 1}, &result);
    return result;
  }

  void start_emulator(int rows, int cols) {
    emulator.reset(vterm_new(rows, cols));
    // Follows the test's own LC_ALL, which the child inherits. The variable must be set, as
    // FolderTest does.
    vterm_set_utf8(emulator.get(), std::string_view(std::getenv("LC_ALL")) != "C");
    callbacks.settermprop = [](VTermProp property, VTermValue* value, void* self) {
      auto& state = *static_cast<State*>(self);
      if (property == VTERM_PROP_CURSORVISIBLE) state.cursor_visible = value->boolean != 0;
      if (property == VTERM_PROP_MOUSE) state.mouse = value->number != VTERM_PROP_MOUSE_NONE;
      return 1;
    };
    VTermScreen* screen = vterm_obtain_screen(emulator.get());
    vterm_screen_set_callbacks(screen, &callbacks, this);
    vterm_screen_enable_altscreen(screen, 1);
    vterm_screen_reset(screen, 1);
  }

  std::string unfinished;  // the first bytes of a character whose last are yet to come

  // Older emulators cannot take a UTF-8 character in two pieces.
  void emulate(std::string_view bytes) {
    unfinished += bytes;
    std::size_t whole = unfinished.size();
    // The leading one bits of a first byte give the character's length; a continuation byte has
    // just one. If the output ends in E2 94, the E2 asks for 3 bytes and only 2 are there, so both
    // are held back. Looking two bytes back is enough for characters of up to three bytes.
    for (std::size_t back = 1; back <= 2 && back <= unfinished.size(); ++back) {
      const auto needed = to_size(std::countl_one(to_byte(unfinished[unfinished.size() - back])));
      if (needed > back) whole = unfinished.size() - back;
    }
    vterm_input_write(emulator.get(), unfinished.data(), whole);
    unfinished.erase(0, whole);
  }
};

PtyProgram::PtyProgram(const std::vector<std::string>& command, const Launch& launch)
    : state_(std::make_unique<State>()), rows_(launch.rows), cols_(launch.cols) {
  state_->start_emulator(launch.rows, launch.cols);
  const winsize size = window_size(launch.rows, launch.cols);
  if (openpty(&state_->master, &state_->slave, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("there is no pseudo-terminal to be had");
  }
  // A copy of the master left open in the program would keep the terminal alive after hang_up().
  // The descriptors that login_tty makes do not carry this flag.
  fcntl(state_->master, F_SETFD, FD_CLOEXEC);
  fcntl(state_->slave, F_SETFD, FD_CLOEXEC);
  fcntl(state_->master, F_SETFL, O_NONBLOCK);
  // Read before the fork, while the program cannot yet have changed the modes.
  tcgetattr(state_->slave, &state_->modes_found);
  state_->child = fork();
  if (state_->child == 0) become(command, launch, state_->slave);
}

PtyProgram::~PtyProgram() {
  // A child with an exit code has been reaped, and its number may have passed to another process.
  // The group exists only after login_tty, so the child is also killed by its own number.
  if (!exit_code_) {
    kill(-state_->child, SIGKILL);
    kill(state_->child, SIGKILL);
    waitpid(state_->child, nullptr, 0);
  }
  hang_up();
}

PtyProgram& PtyProgram::type(std::string_view keys) {
  for (const std::string& bytes : key_bytes(keys)) send(bytes);
  return *this;
}

PtyProgram& PtyProgram::send(std::string_view bytes) {
  // The condition does the writing itself and drops what was accepted. Between tries wait_until()
  // takes in output, so a program held up by a full terminal can go on and read its keys.
  return wait_until("room for the keys", [&] {
    bytes.remove_prefix(to_size(write(state_->master, bytes.data(), bytes.size())));
    return bytes.empty();
  });
}

PtyProgram& PtyProgram::click(int row, int col) {
  // Before the program has turned mouse reports on, it would take these bytes for keys.
  wait_until("the mouse to be reported", [this] { return mouse_is_reported(); });
  return send(formatted("\x1b[<0;%d;%dM\x1b[<0;%d;%dm", col, row, col, row));
}

void PtyProgram::resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  // The emulator has its new size before the ioctl, which sends the program SIGWINCH and so may
  // set off a redraw.
  vterm_set_size(state_->emulator.get(), rows, cols);
  const winsize size = window_size(rows, cols);
  ioctl(state_->master, TIOCSWINSZ, &size);
}

int PtyProgram::process() const { return state_->child; }

void PtyProgram::signal(int number) const { kill(state_->child, number); }

// Closing the master brings the program SIGHUP. A second call does nothing, and waits still work
// afterwards because poll() passes over a negative descriptor.
void PtyProgram::hang_up() {
  if (state_->master < 0) return;
  close(std::exchange(state_->master, -1));
  close(std::exchange(state_->slave, -1));
}

bool PtyProgram::take_output(int timeout_ms) {
  pollfd output{.fd = state_->master, .events = POLLIN, .revents = 0};
  if (poll(&output, 1, timeout_ms) <= 0) return false;
  std::array<char, 4096> buffer{};
  const std::size_t count = to_size(read(state_->master, buffer.data(), buffer.size()));
  state_->emulate({buffer.data(), count});
  bytes_received_ += count;
  return count > 0;
}

PtyProgram& PtyProgram::wait_until(const std::string& what,
                                   const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    // The condition has just been tried again after the last output was taken in, so what a
    // program writes right before its end still counts.
    if (exit_code_ || std::chrono::steady_clock::now() > deadline) {
      const std::string end = exit_code_ ? formatted(" (it ended with %d)", *exit_code_) : "";
      throw std::runtime_error("waited in vain for " + what + end + "; the screen:\n" + text());
    }
    int status = 0;
    if (waitpid(state_->child, &status, WNOHANG) > 0) {
      // An end by signal 9 gives 137, as in a shell.
      exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Waits up to 1 ms for the first output, then takes the rest without waiting.
    for (int timeout_ms = 1; take_output(timeout_ms);) timeout_ms = 0;
  }
  return *this;
}

PtyProgram& PtyProgram::wait_for(std::string_view wanted) {
  return wait_until('"' + std::string(wanted) + '"', [&] { return shows(wanted); });
}

PtyProgram& PtyProgram::wait_for(int row, int col, std::string_view wanted) {
  // A text with multi-byte characters has more bytes than cells, so further cells to its right may
  // be read and are left out of the comparison.
  return wait_until(formatted("\"%s\" at row %d, column %d", std::string(wanted).c_str(), row, col),
                    [&] { return at(row, col, length(wanted)).starts_with(wanted); });
}

PtyProgram& PtyProgram::wait_until_read() {
  return wait_until("the keys to be read", [this] {
    // Input that the program has not yet read shows as readable on the slave, which this process
    // holds open too.
    pollfd input{.fd = state_->slave, .events = POLLIN, .revents = 0};
    return has_ended() || poll(&input, 1, 0) == 0;
  });
}

int PtyProgram::wait_for_exit() {
  wait_until("the program to end", [this] { return has_ended(); });
  return *exit_code_;
}

std::string PtyProgram::glyph(int row, int col) const {
  // Places outside the current size read as blanks, as do cells without text.
  if (row > rows_ || col > cols_) return " ";
  std::array<char, 32> bytes{};
  const std::size_t size =
      vterm_screen_get_text(vterm_obtain_screen(state_->emulator.get()), bytes.data(), bytes.size(),
                            {row - 1, row, col - 1, col});
  return size == 0 ? " " : std::string(bytes.data(), size);
}

int PtyProgram::attr(int row, int col) const {
  const VTermScreenCell cell = state_->cell(row, col);
  // Blink is bit 7, the background bits 4 to 6, bold bit 3 and the foreground bits 0 to 2. Bold
  // ANSI yellow (3) on blue (4) gives 1 << 4 | 8 | 6 = 0x1E.
  return cell.attrs.blink << 7 | pc_colour(cell.bg, 0) << 4 | cell.attrs.bold << 3 |
         pc_colour(cell.fg, 7);
}

bool PtyProgram::has_own_background(int row, int col) const {
  // True for the terminal's default background, not for a colour the program has set. attr()
  // cannot tell the two apart when that colour is black.
  return (state_->cell(row, col).bg.type & VTERM_COLOR_DEFAULT_BG) != 0;
}

std::string PtyProgram::look(int row, int col) const {
  const VTermScreenCellAttrs attrs = state_->cell(row, col).attrs;
  return std::string(attrs.bold != 0 ? "bold " : "") + (attrs.underline != 0 ? "underline " : "") +
         (attrs.blink != 0 ? "blink " : "") + (attrs.reverse != 0 ? "reverse " : "");
}

Place PtyProgram::cursor() const {
  VTermPos place{};
  vterm_state_get_cursorpos(vterm_obtain_state(state_->emulator.get()), &place);
  return {place.row + 1, place.col + 1};
}

bool PtyProgram::mouse_is_reported() const { return state_->mouse; }

bool PtyProgram::is_as_found() const {
  termios modes{};
  tcgetattr(state_->slave, &modes);
  const termios& found = state_->modes_found;
  VTermValue background{};
  vterm_state_get_penattr(vterm_obtain_state(state_->emulator.get()), VTERM_ATTR_BACKGROUND,
                          &background);
  // The background checked is the one the emulator would use for the next text. No output is taken
  // in here, so wait for the program's last output or its end first.
  return modes.c_iflag == found.c_iflag && modes.c_oflag == found.c_oflag &&
         modes.c_lflag == found.c_lflag && std::ranges::equal(modes.c_cc, found.c_cc) &&
         VTERM_COLOR_IS_DEFAULT_BG(&background.color) && state_->cursor_visible && !state_->mouse;
}

}  // namespace tarvo::test
