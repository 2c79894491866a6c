// The FROM/TO ranges that limit a report: asking for them, and applying them.
#pragma once

#include <cstdint>
#include <string>

#include "listing/description.h"

namespace tarvo::listing {

template <class T>
struct Bounds {
  T range_from{};
  T range_to{};

  bool admit(const auto& value) const { return range_from <= value && value <= range_to; }
};

// Each dialog gives whether its range is in force afterwards. Only a text range can be switched off
// again, with Esc. FROM is typed under help topic `topic`, and TO under the next.
bool range_text(int width, int topic, Bounds<std::string>& bounds);
bool range_date(int topic, Bounds<std::string>& bounds);
bool range_int(int width, int topic, Bounds<std::int32_t>& bounds);
bool range_long(int width, int topic, Bounds<std::int32_t>& bounds);

// One range of a listing, with what the user has made of it.
class RangeFilter {
 public:
  explicit RangeFilter(const Range& range) : range_(range) {}

  void range_dialog();
  // Both ends are included. Texts and dates compare byte by byte.
  bool admits(const Record& record) const;

 private:
  const Range& range_;
  bool in_force_ = false;
  Bounds<std::string> texts_;
  Bounds<std::int32_t> numbers_;
};

}  // namespace tarvo::listing
