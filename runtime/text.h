// Texts, and their way in and out of fixed-width record fields. A blank is a space, never a tab.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/ascii.h"
#include "platform/bytes.h"

namespace tarvo {

enum TrimFlag { trim_left = 1, trim_right = 2, trim_upcase = 4 };

std::string trim(std::string_view text, int flags = trim_left | trim_right);
std::string_view ltrim(std::string_view text);
std::string_view rtrim(std::string_view text);
// The text with blanks added until it has `width` characters.
std::string padded(std::string_view text, int width);

// A field is filled up with NULs, and has none when its value is as wide as it is.
void put_field(std::span<char> field, std::string_view text);
std::string_view get_field(std::string_view field);
// The characters before the first NUL, but at most n.
int len_max(std::string_view text, int n);

void set_flags(std::span<char> flags);
// Copies n + 1 bytes, a text and its terminator, between places that may overlap.
void move_bytes(char* destination, const char* source, std::size_t n);

}  // namespace tarvo
