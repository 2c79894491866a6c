// All that tells one log's listing program from another's.
#pragma once

#include <span>
#include <string_view>

#include "logs/record.h"
#include "runtime/dates.h"
#include "runtime/display.h"

namespace tarvo::listing {

// A field by which the report can be limited. Its type decides which dialog asks for the bounds.
struct Range {
  std::string_view label;
  field_def field;
  int width = 0;
  int topic = 0;  // of FROM; that of TO is the next
};

// A label or a field, in the block of lines that each record gets.
struct DetailItem {
  int line = 0;
  int col = 0;
  std::string_view label{};
  field_def field{};
  std::string_view picture{};
};

constexpr DetailItem label(int line, int col, std::string_view text) {
  return {.line = line, .col = col, .label = text};
}

constexpr DetailItem value(int line, int col, field_def field, std::string_view picture = {}) {
  return {.line = line, .col = col, .field = field, .picture = picture};
}

struct Sum {
  field_def field;
  int col = 0;
  std::string_view picture;
};

struct Totals {
  std::string_view label;
  int count_col = 0;
  std::string_view count_picture;
  std::span<const Sum> sums{};
};

struct ReportDescription {
  const LogLayout& layout;
  std::string_view help_file;
  std::string_view list_title;
  int key_label_width = 0;
  int report_key = 0;  // the order until the user chooses another
  std::span<const Range> ranges;
  int chosen_range_attr = ATTR_BRIGHT;
  std::string_view report_title;
  int title_col = 0;
  std::string_view user_label = "User ID:";
  std::span<const DetailItem> detail;  // line by line, from left to right
  field_def group_field;               // an empty line parts records in which this differs
  Totals totals;

  constexpr int detail_lines() const { return detail.back().line; }
};

}  // namespace tarvo::listing
