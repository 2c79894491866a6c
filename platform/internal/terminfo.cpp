/*
 * Fills a Terminfo from the curses terminal database. setupterm() has to succeed first, because
 * each later lookup, and move_to() too, works on the entry it makes current. Strings to be sent as
 * they are go through sendable(), while templates, key sequences and tests for presence use the
 * raw text. The results are gathered in one static buffer, so calls must not overlap.
 */
#include "platform/internal/terminfo.h"

#include <unistd.h>

#include "platform/bytes.h"

// Last, because these define macros for many everyday words.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>
#undef bell
#undef cursor_address

namespace tarvo::platform {
namespace {

constexpr std::pair<const char*, Key> named_keys[] = {
    {"kcuu1", keys::up},        {"kcud1", keys::down},      {"kcuf1", keys::right},
    {"kcub1", keys::left},      {"khome", keys::home},      {"kend", keys::end},
    {"kich1", keys::insert},    {"kdch1", keys::del},       {"kpp", keys::page_up},
    {"knp", keys::page_down},   {"kcbt", keys::shift_tab},  {"kf1", keys::function(1)},
    {"kf2", keys::function(2)}, {"kf3", keys::function(3)}, {"kf4", keys::function(4)},
    {"kf5", keys::function(5)}, {"kf6", keys::function(6)}, {"kf7", keys::function(7)},
    {"kf8", keys::function(8)}, {"kf9", keys::function(9)}, {"kf10", keys::function(10)},
};

std::string raw(const char* name) {
  const char* text = tigetstr(name);
  return text == nullptr ? "" : text;
}

// Resolves the delays that old entries carry.
std::string sendable(const char* text) {
  // Static because tputs() takes a plain function pointer, and a lambda that captured a local
  // could not become one.
  static std::string collected;
  collected.clear();
  if (text != nullptr) {
    tputs(text, 1, [](int c) {
      collected += static_cast<char>(c);
      return c;
    });
  }
  return collected;
}

std::string control(const char* name) { return sendable(tigetstr(name)); }

std::string control(const char* name, int parameter) {
  const char* text = tigetstr(name);
  // tiparm() fills the parameter into the template: on common terminals setaf with 1 gives Esc
  // [31m.
  return text == nullptr ? "" : sendable(tiparm(text, parameter));
}

void load_colours(Terminfo& info) {
  // Without both abilities the count stays 0, and the console reports no colour.
  if (raw("setaf").empty() || raw("setab").empty()) return;
  // Beyond 256 colours the numbers from 8 up are RGB values, not the bright colours.
  const int colours = tigetnum("colors");
  // 256 colours are cut to the 16 that foreground holds, 8 stay 8, and 16777216 become 8. A
  // missing count is negative, so the loop below does nothing.
  info.colours = colours > 256 ? 8 : std::min(colours, length(info.foreground));
  for (int colour = 0; colour < info.colours; ++colour) {
    info.foreground[to_size(colour)] = control("setaf", colour);
    // There are only eight backgrounds, as the painter uses three bits for them.
    if (colour < length(info.background)) {
      info.background[to_size(colour)] = control("setab", colour);
    }
  }
}

void load_line_drawing(Terminfo& info) {
  info.enable_lines = control("enacs");
  info.start_lines = control("smacs");
  info.end_lines = control("rmacs");
  const std::string pairs = raw("acsc");
  // Each pair is a VT100 name and the character to send for it: "q-x|" maps q to - and x to |. An
  // odd character at the end is ignored.
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    info.line_characters[pairs[i]] = pairs[i + 1];
  }
}

}  // namespace

std::string Terminfo::move_to(int row, int col) const {
  // Row and column count from 0; the template itself adds one for terminals that count from 1.
  return sendable(tiparm(cursor_address.c_str(), row, col));
}

std::optional<Terminfo> load_terminfo() {
  int error = 0;
  // Given a place for the error, setupterm() returns on failure where it would otherwise end the
  // program.
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK || raw("cup").empty()) return std::nullopt;

  Terminfo info;
  info.rows = tigetnum("lines");
  info.cols = tigetnum("cols");
  info.has_mouse = !raw("kmous").empty();
  // am means that writing in the last column wraps, and xenl that the wrap waits for the next
  // character. Only an immediate wrap scrolls the screen.
  info.corner_scrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  info.cursor_address = raw("cup");
  info.clear = control("clear");
  info.clear_to_line_end = control("el");
  info.insert_blank = raw("ich").empty() ? control("ich1") : control("ich", 1);
  info.bell = control("bel");
  info.hide_cursor = control("civis");
  info.show_cursor = control("cnorm");
  info.plain = control("sgr0");
  info.bold = control("bold");
  info.blink = control("blink");
  info.reverse = control("rev");
  info.underline = control("smul");
  load_colours(info);
  load_line_drawing(info);
  // Keys the terminal lacks all land under the empty string, which matches nothing, since the
  // decoder looks up sequences that begin with Esc.
  for (const auto& [name, key] : named_keys) info.keys[raw(name)] = key;
  return info;
}

}  // namespace tarvo::platform
