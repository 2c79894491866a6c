// Turns the bytes that a terminal sends into the PC's keys and clicks.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/key.h"

namespace tarvo::platform {

using KeySequences = std::map<std::string, Key>;

class KeyDecoder {
 public:
  // Gives the next byte, or nothing when none follows as closely as the bytes of one key do.
  using Source = std::function<std::optional<char>()>;

  // `terminal_keys` adds this terminal's own sequences to those that are always understood.
  KeyDecoder(Source source, KeySequences terminal_keys);

  // Whether next() has bytes of its own to start from.
  bool has_bytes() const { return !looked_ahead_.empty(); }
  void discard() { looked_ahead_.clear(); }

  // Decodes one key, reading no further than it must: what is typed ahead may be meant for another
  // program. Gives nothing for a mouse report that completes no click.
  std::optional<Input> next();

 private:
  std::optional<char> take();
  std::optional<char> peek();
  Key character(char first);
  std::optional<Input> after_escape();
  std::string control_sequence(char introducer);
  void skip_answer();
  std::optional<Input> mouse_report(const std::string& sequence);

  Source source_;
  KeySequences sequences_;
  std::string looked_ahead_;
  bool left_button_down_ = false;
};

}  // namespace tarvo::platform
