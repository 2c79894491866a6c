/*
 * Changes case, compares, splits and formats text by ASCII rules alone. Results are new strings,
 * and the texts passed in stay as they are.
 */
#include "platform/ascii.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "platform/bytes.h"

namespace tarvo {

std::string upcase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = to_upper(c);
  return result;
}

std::string downcase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = to_lower(c);
  return result;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, to_upper, to_upper);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const auto end = text.find_first_of(separators, start);
    // For the last piece `end` is npos; substr() stops at the text's end, and the next search ends
    // the loop.
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::string formatted(const char* format, ...) {
  constexpr std::size_t usual_size = 100;
  std::string text(usual_size, '\0');
  for (;;) {
    std::va_list arguments;
    // Each round starts the arguments afresh, because vsnprintf uses them up. A result of 250
    // characters fails to fit in 100, sets the size to 250 and is complete in the second round.
    va_start(arguments, format);
    const auto size = to_size(std::vsnprintf(text.data(), text.size() + 1, format, arguments));
    va_end(arguments);
    const bool complete = size <= text.size();
    text.resize(size);
    if (complete) return text;
  }
}

}  // namespace tarvo
