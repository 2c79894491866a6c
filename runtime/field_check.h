// Field types, and the checks that a typed text must pass.
//
// A type string is a letter and a qualifier, with the modifiers 0 and R anywhere around them:
//   A    letters and blanks       AN  also digits, "." and "_"       AA  anything
//   I    a 16-bit integer         L   a 32-bit integer               F   a real number
//        after these three, "+" refuses a minus sign and "-" demands one
//   Y    Y or N; after it, Y or N is the value of an empty entry
//   0    the field starts empty   R   the value is a fixed-width record field
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo {

struct InputType {
  explicit InputType(std::string_view type);

  bool is_number() const { return letter == 'I' || letter == 'L' || letter == 'F'; }

  char letter = 0;
  char qualifier = 0;
  char default_letter = 0;
  bool starts_empty = false;
  bool record_field = false;
};

// A check that fails has shown its message. Either way it may have tidied the text.
[[nodiscard]] bool check_field(std::string& text, const InputType& type);
[[nodiscard]] bool check_alpha(std::string_view text);
[[nodiscard]] bool check_alnum(std::string_view text);
[[nodiscard]] bool check_yn(std::string& text);
[[nodiscard]] bool check_int(std::string& text, std::int32_t limit, char sign_rule);
[[nodiscard]] bool check_real(std::string& text, char sign_rule);
[[nodiscard]] bool check_sign(char sign, char sign_rule);

}  // namespace tarvo
