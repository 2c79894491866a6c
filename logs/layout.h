// What a log's two programs must agree on: its files, its record and its keys.
#pragma once

#include <span>
#include <string_view>

#include "recmgr/recmgr.h"

namespace tarvo {

// A key is one field. The first is the record number, and the only one that must be unique.
struct LogKey {
  field_def field;
  std::string_view label;
};

struct LogLayout {
  std::string_view base_name;
  int reclen = 0;
  std::span<const field_def> log_fields;
  std::span<const LogKey> log_keys;
  field_def revised;

  constexpr const field_def& recno() const { return log_keys.front().field; }
};

// A descriptor, or a negative Status.
[[nodiscard]] int open_log_file(const LogLayout& layout, OpenMode mode);

}  // namespace tarvo
