/*
 * Formats numbers through pictures and converts them to and from plain text. The pic_ functions
 * split the absolute value into integer and decimal digits, and a Filler puts these into the
 * picture and settles sign, money symbol and overflow. A Filler serves one number only, as it uses
 * up its marks while filling.
 */
#include "runtime/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "runtime/text.h"

namespace tarvo {
namespace {

constexpr std::string_view digit_positions = "9Zz";
constexpr char overflow_mark = '?';

bool suppresses_zero(char c) { return c == 'Z' || c == 'z'; }

// Counts the unbroken run of digit positions after the point, so a sign behind them is left out:
// "ZZ9.99-" has 2.
int count_decimals(std::string_view picture) {
  const auto point = picture.find('.');
  if (point == std::string_view::npos) return 0;
  const std::string_view decimals = picture.substr(point + 1);
  return length(decimals.substr(0, decimals.find_first_not_of(digit_positions)));
}

std::string rev_str(std::string_view text) { return {text.rbegin(), text.rend()}; }

// Puts the digits of one number into one picture: the decimal part from left to right, then the
// integer part from right to left.
class Filler {
 public:
  explicit Filler(bool negative) : negative_(negative) {}

  // Makes the parentheses float, and with them the character before the first digit position:
  // -1234 under "($ZZ9.99)" gives " ($12.34)".
  void use_money_rules(std::string_view picture) {
    floating_ = "()";
    const auto first = picture.find_first_of(digit_positions);
    if (first == 0 || first == std::string_view::npos) return;
    const char symbol = picture[first - 1];
    if (std::string_view("-+(,").find(symbol) == std::string_view::npos) floating_ += symbol;
  }

  std::string fill(std::string_view picture, std::string_view whole, std::string_view decimals) {
    const auto point = picture.find('.');
    std::string tail;
    if (point != std::string_view::npos) {
      // The decimal part comes first, so a sign at its end is taken before one in the integer
      // part.
      tail = '.' + fill_pic(decimals, std::string(picture.substr(point + 1)));
    }
    std::string result =
        rev_str(fill_pic(rev_str(whole), rev_str(picture.substr(0, point)))) + tail;
    if (result.empty()) return result;

    // Without a place for the sign, the minus takes the blank before the number: -123.45 under
    // "ZZZ9.99" is "-123.45". Without a blank there, the number does not fit, and -1234.5 becomes
    // "?234.50".
    if (negative_ && !sign_placed_) {
      const auto first = std::min(result.find_first_not_of(' '), result.size());
      if (first == 0) overflow_ = true;
      if (first > 0) result[first - 1] = '-';
    }
    if (overflow_) result.front() = overflow_mark;
    return result;
  }

 private:
  // Fills from the decimal point outwards, which is why the integer part comes in reversed. Digits
  // left over at the end mean overflow: 1234 under "ZZ9" gives "?34".
  std::string fill_pic(std::string_view digits, std::string part) {
    for (std::size_t i = 0; i < part.size(); ++i) {
      const char c = part[i];
      if (digit_positions.find(c) != std::string_view::npos) {
        part[i] = !digits.empty() ? digits.front() : suppresses_zero(c) ? ' ' : '0';
        if (!digits.empty()) digits.remove_prefix(1);
      } else if (c == ',') {
        // The next character is still the picture's own, as the loop has not reached it. Under
        // "ZZ,ZZ9" the number 12 loses the comma and 1234 keeps it.
        if (digits.empty() && suppresses_zero(part[i + 1])) part[i] = ' ';
      } else if (const auto mark = floating_mark(c, i == 0 || i + 1 == part.size())) {
        // The mark moves back over the blanks just filled, up to the digits: -12 under "-ZZZ9"
        // gives "  -12".
        part[i] = ' ';
        std::size_t place = i;
        while (place > 0 && part[place - 1] == ' ') --place;
        part[place] = *mark;
      }
    }
    overflow_ = overflow_ || !digits.empty();
    return part;
  }

  // What a character that moves up to the number shows; nothing for one that stays a literal.
  std::optional<char> floating_mark(char c, bool at_an_end) {
    // Only the first sign at an end of a part counts; a hyphen between digits, as in "99-99",
    // stays a literal.
    if ((c == '+' || c == '-') && at_an_end && !sign_placed_) {
      sign_placed_ = true;
      return negative_ ? '-' : c == '+' ? '+' : ' ';
    }
    const auto unplaced = floating_.find(c);
    if (unplaced == std::string::npos) return std::nullopt;
    floating_.erase(unplaced, 1);
    if (c != '(' && c != ')') return c;
    sign_placed_ = true;
    return negative_ ? c : ' ';
  }

  const bool negative_;
  std::string floating_;  // the money characters whose first occurrence is still to come
  bool sign_placed_ = false;
  bool overflow_ = false;
};

std::string fill_pic_long(Filler filler, std::int32_t value, std::string_view picture) {
  const int decimals = count_decimals(picture);
  // Leading zeros make up for missing decimals: 5 with two decimals becomes "05", which leaves the
  // integer part empty. The value is widened before its sign is dropped, so the smallest 32-bit
  // integer works too.
  const std::string digits = formatted("%0*lld", decimals, std::llabs(value));
  const std::size_t point = digits.size() - to_size(decimals);
  const std::string fraction = digits.substr(point);
  // Trailing zeros are removed so that a Z can blank them: 12300 gives "123.  " under "ZZ9.ZZ" and
  // "123.00" under "ZZ9.99".
  return filler.fill(picture, digits.substr(0, point),
                     fraction.substr(0, fraction.find_last_not_of('0') + 1));
}

}  // namespace

std::string pic_double(double value, std::string_view picture) {
  Filler filler(value < 0);
  // One digit more than the picture has characters forces the overflow mark for infinity and NaN.
  if (!std::isfinite(value)) return filler.fill(picture, std::string(picture.size() + 1, '9'), "");
  const std::string digits = formatted("%.*f", count_decimals(picture), std::fabs(value));
  const auto point = digits.find('.');
  return filler.fill(picture, digits.substr(0, point),
                     point == std::string::npos ? "" : digits.substr(point + 1));
}

std::string pic_long(std::int32_t value, std::string_view picture) {
  return fill_pic_long(Filler(value < 0), value, picture);
}

std::string pic_money(std::int32_t value, std::string_view picture) {
  Filler filler(value < 0);
  filler.use_money_rules(picture);
  return fill_pic_long(filler, value, picture);
}

std::string dbl_to_str(double value, int n) {
  std::string text = formatted("%f", value);
  // The point stops the search, so zeros of the integer part stay: "100.000000" becomes "100." and
  // then "100". A cut to n can also end on the point, so the point is removed last.
  text.resize(std::min(text.find_last_not_of('0') + 1, to_size(n)));
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string flt_to_str(float value, int n) {
  std::array<char, 64> digits{};  // enough for the largest value and for the smallest
  const auto result = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
  std::string text(digits.begin(), result.ptr);
  // Gives up the leading zero to save a decimal: 0.125 in four characters is ".125".
  if (length(text) > n && text.starts_with("0.")) text.erase(0, 1);
  return text.substr(0, to_size(n));
}

std::string long_to_str(std::int32_t value, int n) {
  return std::to_string(value).substr(0, to_size(n));
}

double str_to_dbl(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

std::int32_t str_to_long(const std::string& text) {
  return static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace tarvo
