// Numbers through pictures, and as plain text for editing.
//
// The result is as long as the picture, in which these characters have a meaning:
//   9    a digit, or 0        Z z  a digit, or a blank        .  the decimal point
//   ,    blanked where a Z is
//   + -  at either end of the integer or the decimal part: the sign, next to the digits
// A number that does not fit is marked with "?" in the first position.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo {

std::string pic_double(double value, std::string_view picture);
inline std::string pic_real(double value, std::string_view picture) {
  return pic_double(value, picture);
}

// The value's last digits are the decimals: 12345 under "ZZ9.99" is 123.45.
std::string pic_long(std::int32_t value, std::string_view picture);
inline std::string pic_int(std::int16_t value, std::string_view picture) {
  return pic_long(value, picture);
}

// pic_long() in which the character before the first digit position floats up to the number, and
// "(" and ")" show for a negative value only.
std::string pic_money(std::int32_t value, std::string_view picture);

// Both are cut to n characters. A real has up to six decimals, and no trailing zero or point.
std::string dbl_to_str(double value, int n);
std::string long_to_str(std::int32_t value, int n);
inline std::string int_to_str(std::int16_t value, int n) { return long_to_str(value, n); }
// The shortest plain decimal that reads back as the same value, cut to n characters.
std::string flt_to_str(float value, int n);

// The value of a text that the field editor has accepted. A sign alone is 0.
double str_to_dbl(const std::string& text);
std::int32_t str_to_long(const std::string& text);

}  // namespace tarvo
