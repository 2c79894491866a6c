// All that tells one log's maintenance program from another's.
#pragma once

#include <span>
#include <string_view>

#include "logs/layout.h"

namespace tarvo::maint {

struct Place {
  int row = 0;
  int col = 0;
};

struct Label {
  Place at;
  std::string_view text;
};

enum class Check { none, required, year };

struct FormField {
  field_def field;
  Place at;
  int width = 0;
  std::string_view input{};  // the field editor's type string
  Check check = Check::none;
  std::string_view picture{};  // for a number
  std::string_view prompt{};
  std::string_view hint{};
  int topic = 0;
  Place number_at{};  // where Change shows the field's number
};

// Fields 1 and 2 of every form are the record number and the revision date, which nobody types.
inline constexpr int first_typed_field = 3;

struct FormDescription {
  const LogLayout& layout;
  std::string_view help_file;
  std::string_view screen_title;
  Label opening_message;
  int key_label_width = 0;
  std::span<const Label> labels;
  std::span<const FormField> fields;      // in the order of entry
  std::span<const Label> number_marks{};  // written over the field numbers
};

inline constexpr std::string_view any_character = "Format:  Any Character";
inline constexpr std::string_view alpha_only = "Format:  Alpha Characters Only";
inline constexpr std::string_view alphanumeric_only = "Format:  Alphanumeric Only";

}  // namespace tarvo::maint
