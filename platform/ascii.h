// Letters, digits and words as DOS knows them: ASCII only, whatever the locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

inline constexpr char ctrl_z = '\x1a';  // ends a DOS text file

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_letter(char c) { return is_upper(c) || is_lower(c); }
constexpr char to_upper(char c) { return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char to_lower(char c) { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

std::string upcase(std::string_view text);
std::string downcase(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);

// The non-empty pieces of `text` between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t");

// What printf would print. Only the program's own literals are formats; data goes in as arguments.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

}  // namespace tarvo
