/*
 * Checks what was typed into a field against its input type and tells the user why it is refused.
 * InputType splits the type string into flags, a letter and a qualifier; check_field() picks the
 * check by letter and passes the qualifier on. Some checks also rewrite the text into its accepted
 * form, so the caller must use the text as it stands afterwards.
 */
#include "runtime/field_check.h"

#include "runtime/message.h"
#include "runtime/text.h"

namespace tarvo {
namespace {

bool refuse(std::string_view message) {
  show_message(message);
  return false;
}

bool take(std::string_view& text, char c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

// Takes one sign at most and reports '+' when there is none. In "+-5" the minus stays behind and
// fails as a character.
char take_sign(std::string_view& text) { return take(text, '+') || !take(text, '-') ? '+' : '-'; }

int take_digits(std::string_view& text) {
  int count = 0;
  for (; !text.empty() && is_digit(text.front()); ++count) text.remove_prefix(1);
  return count;
}

}  // namespace

InputType::InputType(std::string_view type) {
  const std::string letters = upcase(type);
  starts_empty = letters.find('0') != std::string::npos;
  record_field = letters.find('R') != std::string::npos;
  // "R0I+" sets both flags, then gives letter 'I' and qualifier '+'. A type of flags alone leaves
  // the letter at its default.
  const auto place = letters.find_first_not_of("0R");
  if (place == std::string::npos) return;
  letter = letters[place];
  // After the last letter this reads the string's terminating '\0', so a missing qualifier is 0.
  qualifier = letters[place + 1];
  if (letter == 'Y' && (qualifier == 'Y' || qualifier == 'N')) default_letter = qualifier;
}

bool check_field(std::string& text, const InputType& type) {
  switch (type.letter) {
    case 'A':
      if (type.qualifier == 'A') return true;
      return type.qualifier == 'N' ? check_alnum(text) : check_alpha(text);
    case 'F': return check_real(text, type.qualifier);
    case 'I': return check_int(text, INT16_MAX, type.qualifier);
    case 'L': return check_int(text, INT32_MAX, type.qualifier);
    case 'Y':
      // Must come before check_yn(), which refuses an empty text.
      if (text.empty() && type.default_letter != 0) text = type.default_letter;
      return check_yn(text);
    default: return true;
  }
}

bool check_alpha(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return is_letter(c) || c == ' '; }) ||
         refuse("The only characters accepted are A - Z, a - z");
}

bool check_alnum(std::string_view text) {
  const auto accepted = [](char c) {
    return is_letter(c) || is_digit(c) || c == ' ' || c == '.' || c == '_';
  };
  return std::ranges::all_of(text, accepted) ||
         refuse("The only characters accepted are A - Z, a - z, 0 - 9, . ");
}

bool check_yn(std::string& text) {
  // Only the first character counts, so "yes" is stored as "Y".
  text = text.substr(0, 1);
  const std::string letter = upcase(text);
  if (letter != "Y" && letter != "N") return refuse("The only characters accepted are Y, y, N, n");
  text = letter;
  return true;
}

bool check_int(std::string& text, std::int32_t limit, char sign_rule) {
  text = trim(text);
  std::string_view digits = text;
  const char sign = take_sign(digits);
  std::int64_t value = 0;
  for (const char c : digits) {
    if (!is_digit(c)) {
      return refuse(sign_rule == '+' ? "Valid Characters are 0 thru 9"
                                     : "Valid Characters are -, 0 thru 9");
    }
    // The magnitude is tested without its sign, so with INT16_MAX both 32768 and -32768 are
    // refused. Stopping at the first excess also keeps the 64-bit value from overflowing on long
    // input.
    value = value * 10 + (c - '0');
    if (value > limit) return refuse("Overflow ... Number Too Large");
  }
  return check_sign(sign, sign_rule);
}

bool check_real(std::string& text, char sign_rule) {
  constexpr std::string_view bad_character = "Unacceptable character in Real Number";
  text = trim(text);
  std::string_view rest = text;
  const char leading_sign = take_sign(rest);
  // Keeps the text after the leading sign, for moving a trailing minus to the front.
  const std::string_view magnitude = rest;
  int digits = take_digits(rest);
  // Digits on either side of the point suffice: ".5" and "5." pass, while "." alone has none and
  // is refused.
  if (take(rest, '.')) {
    digits += take_digits(rest);
  } else if (!rest.empty() && !rest.starts_with('-')) {
    return refuse(bad_character);
  }
  if (digits == 0) return refuse("Unacceptable Real Number");

  const bool trailing_minus = take(rest, '-');
  if (!rest.empty()) return refuse(bad_character);
  if (!trailing_minus) return check_sign(leading_sign, sign_rule);
  if (leading_sign == '-') return refuse("Invalid Real Number ... 2 minus signs");
  // "12.50-" becomes "-12.50", and "+5-" becomes "-5". The new string is complete before it
  // replaces the text that magnitude points into.
  text = '-' + std::string(magnitude.substr(0, magnitude.size() - 1));
  return check_sign('-', sign_rule);
}

// The sign decides, not the value: an unsigned 0 passes the '+' rule and fails the '-' rule. With
// another rule both signs pass.
bool check_sign(char sign, char sign_rule) {
  if (sign_rule == '-' && sign != '-') return refuse("Only a negative number accepted");
  if (sign_rule == '+' && sign == '-') return refuse("Only a positive number accepted");
  return true;
}

}  // namespace tarvo
