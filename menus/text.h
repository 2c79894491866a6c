// The menu library's texts.
//
// A program's own text may hold %NAME% for a variable of the environment, %1 for a word of the
// command line, and ~12 for the character of that code. Whatever comes from outside the program
// must stay away from the calls that expand: those named "literal" are for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo::menus {

enum class Tildes { kept, expanded };

// "~<" always stays, for show_text(). "~" before any other character that is no digit drops out.
std::string expand_text(Tildes tildes, std::string_view source);

// The length of the result.
int assign_text(std::string& destination, std::string_view source);
void append_text(std::string& destination, std::string_view source);

// These three expand their texts first. Case counts.
int compare_text(std::string_view a, std::string_view b);
bool contains_text(std::string_view text, std::string_view part);
std::string upper_text(std::string_view source);

// In decimal, with commas between the thousands.
std::string number_commas(std::int64_t number);
inline std::string number_text(std::int32_t number) { return number_commas(number); }

}  // namespace tarvo::menus
