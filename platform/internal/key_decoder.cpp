/*
 * Decodes one input at a time, holding bytes it has looked at but not used in a buffer that peek()
 * fills and take() empties. next() passes a plain byte to character() and an Esc to
 * after_escape(), which collects the sequence and then looks it up or hands it to mouse_report().
 * Silence from the source is what tells a lone Esc key from the start of a sequence. Between calls
 * the decoder keeps the unused bytes and whether the left button is down.
 */
#include "platform/internal/key_decoder.h"

#include <cstdlib>
#include <utility>

#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/codepage.h"

namespace tarvo::platform {
namespace {

constexpr char esc = '\x1b';

// Each key with the sequences that terminals commonly send for it, less the leading Esc.
constexpr std::pair<Key, std::string_view> usual_keys[] = {
    {keys::up, "[A OA"},
    {keys::down, "[B OB"},
    {keys::right, "[C OC"},
    {keys::left, "[D OD"},
    {keys::home, "[H OH [1~ [7~"},
    {keys::end, "[F OF [4~ [8~"},
    {keys::insert, "[2~"},
    {keys::del, "[3~"},
    {keys::page_up, "[5~"},
    {keys::page_down, "[6~"},
    {keys::shift_tab, "[Z"},
    {keys::enter, "OM"},
    {keys::function(1), "OP [P [11~ [[A"},
    {keys::function(2), "OQ [Q [12~ [[B"},
    {keys::function(3), "OR [R [13~ [[C"},
    {keys::function(4), "OS [S [14~ [[D"},
    {keys::function(5), "[15~ [[E"},
    {keys::function(6), "[17~"},
    {keys::function(7), "[18~"},
    {keys::function(8), "[19~"},
    {keys::function(9), "[20~"},
    {keys::function(10), "[21~"},
};

// A run of keys with consecutive scan codes. The two strings must line up, since ascii_key() adds
// the position in either one to first_scan: s and S are both at 1 in the row from 0x1E, which
// gives 0x1F.
struct KeyboardRow {
  int first_scan;
  std::string_view plain;
  std::string_view shifted;
};

constexpr KeyboardRow us_keyboard[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {0x39, " ", " "},
};

Key ascii_key(char c) {
  switch (c) {
    case '\0': return {};
    case '\b':
    case '\x7f': return keys::backspace;
    case '\t': return keys::tab;
    case '\n': return keys::ctrl_enter;
    case '\r': return keys::enter;
    default: break;
  }
  // A control character is looked up by the character 0x40 above it, but keeps its own code.
  // Ctrl-C, 0x03, becomes C, found at 3 in the row from 0x2B, and gives scan code 0x2E with
  // character 3.
  const char cap = c < ' ' ? static_cast<char>(c + '@') : c;
  for (const KeyboardRow& row : us_keyboard) {
    // npos is the largest value, so the smaller result is the real position if either string has
    // the character.
    const auto place = std::min(row.plain.find(cap), row.shifted.find(cap));
    if (place != std::string_view::npos) {
      return {to_byte(row.first_scan + static_cast<int>(place)), to_byte(c)};
    }
  }
  return {0, to_byte(c)};
}

bool opens_sequence(std::optional<char> c) { return c == '[' || c == 'O'; }

// Tells a terminal's late answer to some other program from Alt-] or Alt-P.
bool opens_answer(char c) { return is_digit(c) || c == '>' || c == '!'; }

}  // namespace

KeyDecoder::KeyDecoder(Source source, KeySequences terminal_keys)
    : source_(std::move(source)), sequences_(std::move(terminal_keys)) {
  // Stored after the terminal's own sequences, so these win where both define the same one.
  for (const auto& [key, encodings] : usual_keys) {
    for (const std::string& encoding : split(encodings)) sequences_[esc + encoding] = key;
  }
}

std::optional<Input> KeyDecoder::next() {
  const auto first = take();
  if (!first) return std::nullopt;
  if (*first == esc) return after_escape();
  return character(*first);
}

std::optional<char> KeyDecoder::peek() {
  // The source is asked only when nothing is held. Its silence is not remembered, so a later call
  // asks, and may wait, again.
  if (looked_ahead_.empty()) {
    const auto byte = source_();
    if (!byte) return std::nullopt;
    looked_ahead_ = *byte;
  }
  return looked_ahead_.front();
}

std::optional<char> KeyDecoder::take() {
  const auto byte = peek();
  looked_ahead_.erase(0, 1);
  return byte;
}

Key KeyDecoder::character(char first) {
  if (to_byte(first) < 0x80) return ascii_key(first);
  std::string bytes{first};
  // Only a continuation byte, 10xxxxxx, is taken, so that a character cut short does not swallow
  // the next key. 0xA9 has one leading 1 bit and is taken; 0x41 has none and 0xC3 has two, so both
  // stay.
  while (length(bytes) < utf8_length(first) && std::countl_one(to_byte(peek().value_or(0))) == 1) {
    bytes += *take();
  }
  std::string_view text = bytes;
  return {0, from_unicode(take_utf8(text).value_or(0)).value_or(0)};
}

std::optional<Input> KeyDecoder::after_escape() {
  const auto second = take();
  if (!second) return keys::escape;
  if (*second == esc) {
    if (!opens_sequence(peek())) {
      // The second Esc goes back in front of the byte that peek() may have read, and the next call
      // starts from it.
      looked_ahead_.insert(0, 1, esc);
      return keys::escape;
    }
    control_sequence(*take());  // some terminals send Alt-Up as Esc and the sequence of Up
    return Key{};
  }

  std::string sequence{esc, *second};
  if (opens_sequence(second)) {
    sequence = control_sequence(*second);
  } else if ((second == ']' || second == 'P') && opens_answer(peek().value_or(0))) {
    skip_answer();
  } else {
    character(*second);  // Alt with a character, which may have more bytes
  }
  // In the older form control_sequence() stops at the M, and the three bytes after it are still to
  // be taken. The form with < is complete by now.
  if (sequence == "\x1b[M" || sequence.starts_with("\x1b[<")) return mouse_report(sequence);
  const auto known = sequences_.find(sequence);
  // An unknown sequence gives an empty key; no value at all is kept for mouse reports.
  return known == sequences_.end() ? Key{} : known->second;
}

std::string KeyDecoder::control_sequence(char introducer) {
  constexpr std::size_t longest = 64;
  std::string sequence{esc, introducer};
  while (peek().value_or(0) >= ' ') {
    const char c = *take();
    // Bytes beyond the limit are still taken, only not kept, or the tail of a long sequence would
    // come out as typing.
    if (sequence.size() < longest) sequence += c;
    // The second [ is itself in the range of closing characters, so without this line the letter
    // after it would be left over as a key.
    if (sequence == "\x1b[[") continue;  // the Linux console's F1 to F5
    if (c >= '@' || c == '$') break;
  }
  return sequence;
}

// An answer ends with BEL, or with Esc and a backslash.
void KeyDecoder::skip_answer() {
  while (to_byte(peek().value_or(0)) >= ' ') take();
  if (take() == esc && peek() == '\\') take();
}

std::optional<Input> KeyDecoder::mouse_report(const std::string& sequence) {
  constexpr int left_button = 0;
  constexpr int any_release = 3;
  std::array<int, 3> values{};  // button, column, row
  if (sequence[2] == 'M') {
    // Each value is sent with 32 added, so that an exclamation mark, 33, means column or row 1.
    for (int& value : values) value = to_byte(take().value_or(0)) - ' ';
  } else {
    const auto numbers = split(sequence.substr(3), ";");
    if (numbers.size() != values.size()) return std::nullopt;
    std::ranges::transform(numbers, values.begin(), [](const std::string& number) {
      // Four digits are enough for a screen position and cannot overflow; atoi stops at the
      // closing M or m.
      return std::atoi(number.substr(0, 4).c_str());
    });
  }
  const auto [button, col, row] = values;
  const bool released = sequence.back() == 'm' || button == any_release;
  // Each report replaces the state, so a click needs a release right after a left press, with no
  // other button's report between.
  const bool was_down = std::exchange(left_button_down_, !released && button == left_button);
  // Reports count from 1 and clicks from 0: a release with the values 0;5;3 gives row 2, column 4.
  if (released && was_down) return Click{row - 1, col - 1};
  return std::nullopt;
}

}  // namespace tarvo::platform
