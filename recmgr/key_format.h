// How the values of one key are built and compared.
//
// A value is its segments end to end. Where equal values are allowed, the record's offset follows
// as a suffix, so that no two values in a tree are the same.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "recmgr/staged_file.h"
#include "recmgr/tables.h"

namespace tarvo {

enum class Suffix { ignored, counts };

class KeyFormat {
 public:
  explicit KeyFormat(std::span<const key_seg> segments);

  bool fits_record(int reclen) const;
  bool dup() const { return dup_; }
  std::size_t keylen() const { return keylen_; }

  // With the offset 0, the value is at or below that of every record with the same segments.
  std::string make_key(std::span<const char> record, Offset doffset = 0) const;
  // Negative, zero or positive. A real that is not a number is below everything.
  int key_cmp(std::string_view a, std::string_view b, Suffix suffix = Suffix::counts) const;
  std::string key_str(std::string_view value) const;

 private:
  std::vector<key_seg> seg_;
  bool dup_;
  std::size_t keylen_;
};

// One format for each key of a table.
std::vector<KeyFormat> key_formats(std::span<const key_seg> table);

}  // namespace tarvo
