// Code page 437, and how its characters look on a terminal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo::platform {

// Whether the user's locale says that the terminal speaks UTF-8.
bool locale_is_utf8();

// Every byte has a glyph, the control codes too.
std::string utf8_glyph(std::uint8_t ch);
char ascii_glyph(std::uint8_t ch);

// The letter that names the glyph in the VT100 line-drawing set, or 0.
char line_drawing_name(std::uint8_t ch);

// The byte from 128 up that stands for a character beyond ASCII, if there is one.
std::optional<std::uint8_t> from_unicode(char32_t character);

// How many bytes the UTF-8 character that starts with `lead` has; 1 when it starts none.
int utf8_length(char lead);

// Takes one character off the front of a non-empty text. A byte that is not UTF-8 is taken alone
// and gives nothing.
std::optional<char32_t> take_utf8(std::string_view& text);

}  // namespace tarvo::platform
