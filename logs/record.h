// One record of a log, read and written field by field.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "logs/layout.h"

namespace tarvo {

class Record {
 public:
  // All zero bytes.
  explicit Record(const LogLayout& layout);

  std::span<char> bytes() { return bytes_; }
  void clear() { bytes_.assign(bytes_.size(), 0); }

  // Text and date fields.
  std::string_view text(const field_def& field) const;
  void set_text(const field_def& field, std::string_view text);

  // Integer fields of either size.
  std::int32_t integer(const field_def& field) const;
  void set_integer(const field_def& field, std::int32_t value);

  // Real fields of either size.
  double real(const field_def& field) const;
  void set_real(const field_def& field, double value);

  // A number or a date through its picture, and a text as it is.
  std::string shown(const field_def& field, std::string_view picture) const;

 private:
  std::string bytes_;
};

inline constexpr std::string_view recno_picture = "ZZZZZZ9";

}  // namespace tarvo
