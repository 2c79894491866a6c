/*
 * Trims, pads and copies texts and record fields; ltrim(), rtrim() and get_field() return views
 * into the caller's text, which must outlive them.
 */
#include "runtime/text.h"

#include <cstring>

namespace tarvo {

std::string trim(std::string_view text, int flags) {
  if ((flags & trim_left) != 0) text = ltrim(text);
  if ((flags & trim_right) != 0) text = rtrim(text);
  return (flags & trim_upcase) != 0 ? upcase(text) : std::string(text);
}

std::string_view ltrim(std::string_view text) {
  // A text of blanks alone finds nothing, and the limit to its size makes the result empty.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view rtrim(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string padded(std::string_view text, int width) {
  return std::string(text).append(to_size(width - length(text)), ' ');
}

// Cuts the text at its first NUL and at the field's size, and clears the rest: "AB" in four
// characters is followed by two NULs.
void put_field(std::span<char> field, std::string_view text) {
  const std::size_t copied = get_field(text).copy(field.data(), field.size());
  std::ranges::fill(field.subspan(copied), '\0');
}

std::string_view get_field(std::string_view field) { return field.substr(0, field.find('\0')); }

int len_max(std::string_view text, int n) { return length(get_field(text.substr(0, to_size(n)))); }

void set_flags(std::span<char> flags) { std::ranges::fill(flags, 1); }

// Both places need room for n + 1 bytes; a null pointer makes the call do nothing.
void move_bytes(char* destination, const char* source, std::size_t n) {
  if (destination != nullptr && source != nullptr) std::memmove(destination, source, n + 1);
}

}  // namespace tarvo
