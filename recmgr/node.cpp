/*
 * Searches and edits a node directly in its stored bytes. The elements stay packed from slot 0 in
 * ascending order, which the binary search relies on. insert() and erase() shift the tail first
 * and then correct the count.
 */
#include "recmgr/node.h"

#include <cstring>

#include "runtime/exit.h"

namespace tarvo {

node_buf::node_buf(int nelts, std::size_t keylen)
    : nelts_(nelts), keylen_(keylen), bytes_(get_mem(slot(nelts))) {}

bool node_buf::is_sound(bool is_root) const {
  const int fewest = is_root && height() == 0 ? 0 : 1;
  return height() >= 0 && num_used() >= fewest && num_used() <= nelts_;
}

void node_buf::set_key(int elt, std::string_view value) {
  value.copy(&bytes_[slot(elt) + sizeof(Offset)], keylen_);
}

int node_buf::find_elt(const KeyFormat& format, std::string_view value) const {
  int low = 0;
  for (int high = num_used(); low < high;) {
    const int middle = (low + high) / 2;
    if (format.key_cmp(value, key(middle)) > 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

// Neither room nor order is checked here: the node must not be full, and elt must be the value's
// place in the order.
void node_buf::insert(int elt, Offset offset, std::string_view value) {
  const int used = num_used();
  std::memmove(&bytes_[slot(elt + 1)], &bytes_[slot(elt)], slot(used) - slot(elt));
  store(bytes_, slot(elt), offset);
  set_key(elt, value);
  set_num_used(used + 1);
}

// With five elements, erase(1, 2) moves slots 3 and 4 down to 1 and 2, then zeroes 3 and 4.
void node_buf::erase(int first, int count) {
  const int used = num_used();
  std::memmove(&bytes_[slot(first)], &bytes_[slot(first + count)],
               slot(used) - slot(first + count));
  std::memset(&bytes_[slot(used - count)], 0, slot(used) - slot(used - count));
  set_num_used(used - count);
}

}  // namespace tarvo
