#include "logs/layout.h"

#include <vector>

namespace tarvo {

int open_log_file(const LogLayout& layout, OpenMode mode) {
  std::vector<key_seg> keys;
  for (const auto& [field, label] : layout.log_keys) {
    const bool is_recno = field == layout.recno();
    keys.push_back({.offset = field.offset,
                    .length = field.length,
                    .uniquness = is_recno ? 0 : 1,
                    .type = is_recno ? SegmentType::integer : SegmentType::bytes});
  }
  return OPEN_FILE8(layout.base_name, layout.reclen, mode, keys, layout.log_fields);
}

}  // namespace tarvo
