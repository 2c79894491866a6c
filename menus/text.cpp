/*
 * Expands the marks in a program's own texts and builds comparing, searching and upper case on
 * that. expand_text() goes through the source once; its helpers share the same view and take from
 * its front whatever belongs to their mark. What they give is not scanned again, so a "%" in a
 * variable's value stays. Assigning and appending do not expand.
 */
#include "menus/text.h"

#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/environment.h"

namespace tarvo::menus {
namespace {

// The text must not be empty.
char take(std::string_view& text) {
  const char c = text.front();
  text.remove_prefix(1);
  return c;
}

// What a "%" stands for, given the text after it.
std::string after_percent(std::string_view& rest) {
  if (rest.empty() || rest.front() == ' ') return "%";
  // Only one digit counts: "%12" is word 1 followed by a "2". A number past the last word gives
  // nothing.
  if (is_digit(rest.front())) {
    const auto words = platform::command_line();
    const std::size_t number = to_size(take(rest) - '0');
    return number < words.size() ? words[number] : "";
  }
  const auto end = rest.find('%');
  const std::string_view name = rest.substr(0, end);
  // The 1 is for the closing "%". Without one, the name takes all the rest and the result is
  // empty.
  rest.remove_prefix(std::min(name.size() + 1, rest.size()));
  if (end == std::string_view::npos) return "";
  return name.empty() ? "%" : platform::dos_variable(name).value_or("");
}

std::string after_tilde(Tildes tildes, std::string_view& rest) {
  if (rest.empty()) return "~";
  // Taking the next character along keeps a "%" after the tilde from being expanded.
  if (tildes == Tildes::kept || rest.front() == '<') return {'~', take(rest)};
  if (!is_digit(rest.front())) return {take(rest)};
  std::uint8_t code = 0;
  while (!rest.empty() && is_digit(rest.front())) code = to_byte(code * 10 + take(rest) - '0');
  return {static_cast<char>(code)};
}

std::string expanded(std::string_view text) { return expand_text(Tildes::expanded, text); }

}  // namespace

std::string expand_text(Tildes tildes, std::string_view source) {
  std::string result;
  while (!source.empty()) {
    switch (const char c = take(source)) {
      case '%': result += after_percent(source); break;
      case '~': result += after_tilde(tildes, source); break;
      default: result += c; break;
    }
  }
  return result;
}

int assign_text(std::string& destination, std::string_view source) {
  destination = source;
  return length(destination);
}

void append_text(std::string& destination, std::string_view source) { destination += source; }

int compare_text(std::string_view a, std::string_view b) {
  return std::clamp(expanded(a).compare(expanded(b)), -1, 1);
}

bool contains_text(std::string_view text, std::string_view part) {
  return expanded(text).find(expanded(part)) != std::string::npos;
}

std::string upper_text(std::string_view source) { return upcase(expanded(source)); }

std::string number_commas(std::int64_t number) {
  std::string text = std::to_string(number);
  const int first_digit = number < 0 ? 1 : 0;
  // 1234567 gets commas at 4 and then at 1. For -123456 the loop stops at 1, so none follows the
  // sign.
  for (int at = length(text) - 3; at > first_digit; at -= 3) text.insert(to_size(at), 1, ',');
  return text;
}

}  // namespace tarvo::menus
