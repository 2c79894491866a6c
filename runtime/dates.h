// Stored dates, which are six digits YYMMDD, and their pictures.
//
// In a picture a doubled letter is a code, and everything else is copied:
//   DD day    TT its suffix (st, nd, ...)    YY year    YYYY with the century
//   MM month  MMM its short name, and nine M its full name
//   WW weekday from 00 for Sunday; its names as for the month
//   HH hour   NN minute (both for the current date only)
#pragma once

#include <string>
#include <string_view>

namespace tarvo {

inline constexpr std::string_view shown_date = "MM/DD/YY";
inline constexpr std::string_view stored_date = "YYMMDD";

// An empty date is now. Blanks count as zeros; what is not a date comes back as its leading digits.
std::string pic_date(std::string_view date, std::string_view picture);

inline constexpr int no_weekday = 7;
// From 0 for Sunday. Years below 100 are those of the 1900s; before 1970 there is no_weekday.
int week_day(int year, int month, int day);

bool valid_date(std::string_view text);

enum class DateOrder { year_month_day, month_day_year, day_month_year };
// The stored form of a freely written date; the text itself when it is none, or when the order is
// none of the three. An empty text is today, and a missing year this year.
std::string norm_date(std::string_view text, DateOrder order);

// 1 to 12 for a text that begins with a month's short name in either case, else 0.
int month_no(std::string_view text);

}  // namespace tarvo
