// The date and the time of day, in local time.
#pragma once

#include <ctime>
#include <optional>

namespace tarvo::platform {

struct DateTime {
  int year = 0;  // all four digits
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 0;  // from 0 for Sunday
};

DateTime now();
DateTime local_time(std::time_t moment);

// Stops the clock at a time of a test's choosing, or lets it run again.
void set_clock(std::optional<DateTime> fixed);

}  // namespace tarvo::platform
