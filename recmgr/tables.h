// The two tables with which a program describes its records. The index header holds a copy of both.
#pragma once

#include <string_view>

namespace tarvo {

enum class FieldType { text, int16, int32, real32, real64, date };

struct field_def {
  std::string_view name{};
  FieldType type = FieldType::text;
  int length = 0;
  int offset = 0;

  bool operator==(const field_def&) const = default;
};

// How a segment compares. An integer has 2 bytes or 4.
enum class SegmentType { bytes, integer, real32, real64 };

struct key_seg {
  int offset = 0;  // -1 ends the table early
  int length = 0;
  int uniquness = 0;  // on a key's last row: 0 refuses equal values, 1 allows them
  SegmentType type = SegmentType::bytes;
  int membership = 0;  // 0 on a key's last row
};

}  // namespace tarvo
