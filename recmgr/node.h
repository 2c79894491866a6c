// One node of a b-tree, held in memory exactly as the index file holds it.
#pragma once

#include <string>

#include "platform/bytes.h"
#include "recmgr/key_format.h"

namespace tarvo {

// In a leaf an element is a record's offset and its key value. Higher up it is a child's offset and
// the highest value under that child. Unused slots are zero.
class node_buf {
 public:
  // An empty leaf.
  node_buf(int nelts, std::size_t keylen);

  std::string& bytes() { return bytes_; }

  int height() const { return load<std::int16_t>(bytes_, 0); }
  int num_used() const { return load<std::int16_t>(bytes_, 2); }
  void set_height(int height) { store(bytes_, 0, static_cast<std::int16_t>(height)); }
  bool is_full() const { return num_used() == nelts_; }
  // Whether a file may have held this. Only the root of an empty tree has no element.
  bool is_sound(bool is_root) const;

  Offset offset(int elt) const { return load<Offset>(bytes_, slot(elt)); }
  std::string_view key(int elt) const { return {&bytes_[slot(elt) + sizeof(Offset)], keylen_}; }
  std::string_view last_key() const { return key(num_used() - 1); }
  void set_key(int elt, std::string_view value);

  // The first element that is not below the value, or num_used().
  int find_elt(const KeyFormat& format, std::string_view value) const;

  void insert(int elt, Offset offset, std::string_view value);
  void erase(int first, int count = 1);
  // Removes every element and keeps the height.
  void clear_lev() { erase(0, num_used()); }

 private:
  std::size_t slot(int elt) const { return 4 + to_size(elt) * (sizeof(Offset) + keylen_); }
  void set_num_used(int count) { store(bytes_, 2, static_cast<std::int16_t>(count)); }

  int nelts_;
  std::size_t keylen_;
  std::string bytes_;
};

}  // namespace tarvo
