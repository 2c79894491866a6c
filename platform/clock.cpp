/*
 * Supplies the local date and time from the host's clock, or from a single fixed value that takes
 * its place while one is set.
 */
#include "platform/clock.h"

namespace tarvo::platform {
namespace {

std::optional<DateTime> fixed_time;

}  // namespace

DateTime now() { return fixed_time ? *fixed_time : local_time(std::time(nullptr)); }

DateTime local_time(std::time_t moment) {
  std::tm parts{};
  if (localtime_r(&moment, &parts) == nullptr) return {};
  // A tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {.year = parts.tm_year + 1900,
          .month = parts.tm_mon + 1,
          .day = parts.tm_mday,
          .hour = parts.tm_hour,
          .minute = parts.tm_min,
          .second = parts.tm_sec,
          .weekday = parts.tm_wday};
}

void set_clock(std::optional<DateTime> fixed) { fixed_time = fixed; }

}  // namespace tarvo::platform
