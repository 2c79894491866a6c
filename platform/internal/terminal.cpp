/*
 * Joins the painter, the key decoder and the tty functions into one Console. The terminal is taken
 * on construction, given up by release(), and taken again by the next call that shows a frame or
 * deals with keys. Taking it makes the painter forget the screen, so the next frame is painted in
 * full. At most one decoded input is held, in next_, and the last frame is kept so that a wait for
 * keys can repaint it after a resize or a stop.
 */
#include "platform/internal/terminal.h"

#include <cstdlib>
#include <utility>

#include "platform/ascii.h"
#include "platform/codepage.h"
#include "platform/environment.h"
#include "platform/internal/painter.h"
#include "platform/internal/tty.h"
#include "platform/streams.h"

namespace tarvo::platform {
namespace {

using std::chrono::milliseconds;

constexpr int rows_needed = 24;
// Mode 1000 reports presses and releases. Mode 1006 asks for decimal positions, which are not
// limited to what fits in a byte; a terminal that ignores it sends the older form, which the
// decoder also reads.
constexpr std::string_view mouse_on = "\x1b[?1000h\x1b[?1006h";
constexpr std::string_view mouse_off = "\x1b[?1006l\x1b[?1000l";

// Milliseconds to wait for the byte after an Esc. Six digits at most keep the number within an
// int, and a setting that does not begin with a digit counts as unset.
milliseconds escape_delay() {
  const std::string delay = setting("ESCDELAY").value_or("");
  const bool is_number = !delay.empty() && is_digit(delay.front());
  return milliseconds(is_number ? std::atoi(delay.substr(0, 6).c_str()) : 50);
}

tty::Size terminal_size(const Terminfo& info) {
  return tty::size().value_or(tty::Size{info.rows, info.cols});
}

class Terminal final : public Console {
 public:
  explicit Terminal(Terminfo info)
      : info_(std::move(info)),
        painter_(info_, has_colour(), locale_is_utf8()),
        decoder_([delay = escape_delay()] { return tty::read_byte(delay); }, info_.keys) {
    take();
  }
  ~Terminal() override { release(Leave::at_cursor); }

  bool has_colour() const override { return info_.colours >= 8 && !setting("NO_COLOR"); }

  void show(const Frame& frame) override {
    // Comes before painting, because taking the terminal anew resets what the painter believes is
    // on the screen.
    take();
    on_display_ = frame;
    tty::write(painter_.paint(frame));
  }

  void invalidate() override {
    const tty::Size size = terminal_size(info_);
    painter_.start_over(size.rows, size.cols);
  }

  void bell() override { tty::write(info_.bell); }

  void add_line(std::string_view text) override {
    tty::write(info_.end_lines + info_.plain + "\r\n" + info_.clear_to_line_end);
    tty::write(text);
    // The new line has moved the picture, so the old frame must not be repainted over it by
    // await().
    on_display_.reset();
    invalidate();
  }

  // Goes on past mouse reports, which decode to nothing, until a key is held or no bytes are left.
  // The key stays in next_ for read().
  bool key_waiting() override {
    take();
    while (!next_ && await(milliseconds(0))) next_ = decode(Mouse::off);
    return next_.has_value();
  }

  Input read(Mouse mouse) override {
    take();
    const bool report_mouse = mouse == Mouse::on && info_.has_mouse;
    if (report_mouse) tty::write(mouse_on);
    while (!next_) {
      // Also comes back without input after a repaint, hence the loop.
      if (await(std::nullopt)) next_ = decode(mouse);
    }
    if (report_mouse) tty::write(mouse_off);
    return *std::exchange(next_, std::nullopt);
  }

  void discard_keys() override {
    // Typed keys can be in three places: the system's queue, the decoder's buffer and next_.
    take();
    tty::discard_input();
    decoder_.discard();
    next_.reset();
  }

  void release(Leave where) override {
    if (!taken_) return;
    tty::write(farewell(where));
    tty::give_back();
    taken_ = false;
    on_display_.reset();
  }

 private:
  void take() {
    if (taken_) return;
    // Handed over in advance, since a signal handler can only send bytes that are already
    // prepared.
    tty::take(farewell(Leave::below_screen));
    taken_ = true;
    invalidate();
  }

  std::string farewell(Leave where) const {
    std::string bytes = info_.end_lines + info_.plain + info_.show_cursor;
    if (info_.has_mouse) bytes += mouse_off;
    if (where == Leave::below_screen) {
      // Goes to the last row of the picture, or of the terminal if that is shorter; the line break
      // then moves below it, scrolling if need be.
      bytes += info_.move_to(std::min(terminal_size(info_).rows, screen_rows) - 1, 0) + "\r\n";
    }
    return bytes;
  }

  // Whether there are bytes to decode. Keeps the picture whole meanwhile.
  bool await(std::optional<milliseconds> limit) {
    // Bytes the decoder has already read are no longer seen by a wait on the terminal, so they are
    // checked first.
    if (decoder_.has_bytes()) return true;
    const tty::Event event = tty::wait(limit);
    if (event == tty::Event::disturbed) {
      // Clearing the flag makes take() set the modes again and ask for the size, which covers a
      // resize as well.
      taken_ = false;  // after a stop the shell has had the terminal
      take();
      if (on_display_) tty::write(painter_.paint(*on_display_));
    }
    return event == tty::Event::input;
  }

  std::optional<Input> decode(Mouse mouse) {
    const auto input = decoder_.next();
    // A click may still come in after the reports have been turned off.
    const bool unwanted = input && mouse == Mouse::off && std::holds_alternative<Click>(*input);
    return unwanted ? std::nullopt : input;
  }

  // Must stay the first member: has_colour() reads it while painter_ is being built, and painter_
  // keeps a reference to it.
  const Terminfo info_;
  Painter painter_;
  KeyDecoder decoder_;
  std::optional<Frame> on_display_;
  std::optional<Input> next_;
  bool taken_ = false;
};

// What the terminal lacks; empty when it will do.
std::string unmet_need(const std::optional<Terminfo>& info) {
  if (!tty::is_present()) return "a terminal for its input and output";
  if (!info) {
    return formatted("a known terminal, not \"%s\"; try TERM=xterm-256color",
                     setting("TERM").value_or("").c_str());
  }
  const tty::Size size = terminal_size(*info);
  if (size.rows >= rows_needed && size.cols >= screen_cols) return "";
  return formatted("a terminal of at least %d x %d; this one is %d x %d", screen_cols, rows_needed,
                   size.cols, size.rows);
}

Terminfo usable_terminal() {
  auto info = load_terminfo();
  const std::string need = unmet_need(info);
  if (info && need.empty()) return *std::move(info);
  print_error("TARVO needs " + need + ".\n");
  std::exit(EXIT_FAILURE);
}

}  // namespace

bool terminal_is_at_hand() {
  // The database is read once, but the foreground and the size are checked on each call, as both
  // can change.
  static const std::optional<Terminfo> info = load_terminfo();
  return tty::is_in_foreground() && unmet_need(info).empty();
}

Console& open_terminal() {
  // Built on the first call and destroyed at normal exit, which releases the terminal.
  static Terminal terminal(usable_terminal());
  return terminal;
}

}  // namespace tarvo::platform
