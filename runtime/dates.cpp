/*
 * Converts dates between the six stored digits, pictures and freely typed text. pic_date() checks
 * the stored digits, adds the weekday and lets through_picture() consume the picture one code at a
 * time. norm_date() goes the other way: its scanners shorten one shared view, so they must run in
 * the order in which the parts were typed. Month and weekday index the tables directly, so parsed
 * dates pass is_plausible() before a lookup.
 */
#include "runtime/dates.h"

#include "platform/clock.h"
#include "runtime/text.h"

namespace tarvo {
namespace {

using platform::DateTime;

constexpr std::size_t date_length = 6;
constexpr std::size_t short_name = 3;

constexpr std::string_view month_names[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
constexpr std::string_view day_names[] = {"Sunday",   "Monday", "Tuesday",  "Wednesday",
                                          "Thursday", "Friday", "Saturday", "???"};
constexpr int days_before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int month_days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Tests ranges only, so 31 February passes; valid_date() adds the length of the month.
bool is_plausible(const DateTime& date) {
  return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
}

// Needs at least six characters, since they are indexed unchecked. "930704" gives 1993, 7 and 4.
DateTime from_digits(std::string_view digits) {
  const auto pair = [digits](std::size_t at) {
    return (digits[at] - '0') * 10 + digits[at + 1] - '0';
  };
  return {.year = 1900 + pair(0), .month = pair(2), .day = pair(4)};
}

// What one code of a picture writes, and how many of its letters that uses up.
struct Code {
  std::string text;
  std::size_t letters = 2;
};

std::string two_digits(int value) { return formatted("%02d", value); }

std::string day_suffix(int day) {
  // The tens digit is tested first, so that 11, 12 and 13 get "th" while 21 still gets "st".
  if (day / 10 == 1 || day % 10 == 0 || day % 10 > 3) return "th";
  return day % 10 == 1 ? "st" : day % 10 == 2 ? "nd" : "rd";
}

// Three to eight letters give the short name, nine or more the full one. A name uses up its whole
// run of letters, so none is left over to be copied.
Code number_or_name(int number, std::string_view name, std::size_t letters) {
  constexpr std::size_t letters_for_full_name = 9;
  if (letters == 2) return {two_digits(number)};
  return {std::string(letters < letters_for_full_name ? name.substr(0, short_name) : name),
          letters};
}

Code code_at(std::string_view picture, const DateTime& date, bool with_time) {
  const char letter = picture.front();
  // A run that reaches the end of the picture gives npos, which the minimum turns into the
  // remaining length.
  const std::size_t run = std::min(picture.find_first_not_of(letter), picture.size());
  // A lone letter is no code: it becomes '\0' and reaches the default, which copies it.
  switch (run > 1 ? letter : '\0') {
    // Uses two letters however long the run is, so "DDD" on the 4th gives "04D".
    case 'D': return {two_digits(date.day)};
    case 'T': return {day_suffix(date.day)};
    case 'M': return number_or_name(date.month, month_names[date.month - 1], run);
    case 'W': return number_or_name(date.weekday, day_names[date.weekday], run);
    case 'Y': return {run < 4 ? two_digits(date.year % 100) : std::to_string(date.year), run};
    case 'H':
    case 'N':
      if (with_time) return {two_digits(letter == 'H' ? date.hour : date.minute)};
      [[fallthrough]];
    default: return {{letter}, 1};
  }
}

std::string through_picture(const DateTime& date, std::string_view picture, bool with_time) {
  std::string result;
  while (!picture.empty()) {
    const Code code = code_at(picture, date, with_time);
    result += code.text;
    picture.remove_prefix(code.letters);
  }
  return result;
}

// The next number in the text, of at most so many digits; 0 when there is none.
int scan_number(std::string_view& text, int most_digits) {
  while (!text.empty() && !is_digit(text.front())) text.remove_prefix(1);
  int value = 0;
  for (; most_digits > 0 && !text.empty() && is_digit(text.front()); --most_digits) {
    // The cap keeps a long run of digits from overflowing, yet stays above 9999, so scan_year()
    // still discards the number.
    value = std::min(value * 10 + (text.front() - '0'), 100'000);
    text.remove_prefix(1);
  }
  return value;
}

int scan_day(std::string_view& text) { return scan_number(text, 2); }

int scan_month(std::string_view& text) {
  for (; !text.empty() && !is_digit(text.front()); text.remove_prefix(1)) {
    // The name is not removed from the text; the next scan_number() skips its letters on the way
    // to a digit.
    if (const int month = month_no(text)) return month;
  }
  return scan_number(text, 2);
}

int scan_year(std::string_view& text) {
  const int year = scan_number(text, length(text));
  return year > 9999 ? 0 : year % 100;
}

}  // namespace

std::string pic_date(std::string_view date, std::string_view picture) {
  if (get_field(date).empty()) return through_picture(platform::now(), picture, true);
  std::string digits;
  for (const char c : date.substr(0, date_length)) {
    // "93 7 4" becomes "930704", but "12/31/93" stops at the slash and comes back as "12".
    if (c != ' ' && !is_digit(c)) break;
    digits += c == ' ' ? '0' : c;
  }
  if (digits.size() < date_length) return digits;
  DateTime parts = from_digits(digits);
  if (!is_plausible(parts)) return digits;
  parts.weekday = week_day(parts.year, parts.month, parts.day);
  return through_picture(parts, picture, false);
}

int week_day(int year, int month, int day) {
  const int years = (year > 99 ? year - 1900 : year) - 70;
  if (years < 0 || month < 1 || month > 12) return no_weekday;
  // A past leap year counts from the following January, the current one from March. For 1 March
  // 1972, years is 2 and leap_days 0 + 1, so the sum is 730 + 1 + 59 + 1 + 3 = 794, and 794 % 7 =
  // 3, Wednesday.
  const int leap_days = (years + 1) / 4 + (years % 4 == 2 && month > 2 ? 1 : 0);
  // Day 1 is Thursday, 1 January 1970.
  return (365 * years + leap_days + days_before[month - 1] + day + 3) % 7;
}

bool valid_date(std::string_view text) {
  text = text.substr(0, date_length);
  // Only the first six characters count, and blanks are refused here, unlike in pic_date().
  if (text.size() < date_length || !std::ranges::all_of(text, is_digit)) return false;
  const DateTime date = from_digits(text);
  const int leap_day = date.month == 2 && date.year % 4 == 0 ? 1 : 0;
  return is_plausible(date) && date.day <= month_days[date.month - 1] + leap_day;
}

std::string norm_date(std::string_view text, DateOrder order) {
  if (text.empty()) return pic_date("", stored_date);
  if (order < DateOrder::year_month_day || order > DateOrder::day_month_year)
    return std::string(text);
  std::string_view rest = text;
  DateTime date;
  // "4 Jul 1993" in day_month_year order yields 4, 7 and 93, hence "930704". In year_month_day
  // order an unbroken "930704" is read whole as a year and discarded; no month is left, so the
  // text comes back unchanged.
  if (order == DateOrder::year_month_day) date.year = scan_year(rest);
  if (order == DateOrder::day_month_year) date.day = scan_day(rest);
  date.month = scan_month(rest);
  if (order != DateOrder::day_month_year) date.day = scan_day(rest);
  if (order != DateOrder::year_month_day) date.year = scan_year(rest);
  if (date.year == 0) date.year = platform::now().year;
  return is_plausible(date) ? through_picture(date, stored_date, false) : std::string(text);
}

int month_no(std::string_view text) {
  for (int month = 1; month <= length(month_names); ++month) {
    const std::string_view name = month_names[month - 1].substr(0, short_name);
    if (equal_ignoring_case(text.substr(0, short_name), name)) return month;
  }
  return 0;
}

}  // namespace tarvo
