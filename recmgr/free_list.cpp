#include "recmgr/free_list.h"

#include "platform/bytes.h"

namespace tarvo {

bool FreeList::push(Offset place) {
  const auto head = index_.read_offset(head_pos_);
  if (!head) return false;
  places_.write_offset(place, *head);
  index_.write_offset(head_pos_, place, head);
  return true;
}

std::optional<Offset> FreeList::pop() {
  const auto head = index_.read_offset(head_pos_);
  if (!head || head == nowhere) return head;
  const std::size_t file_size = to_size(places_.size().value_or(0));
  if (*head < first_ || to_size(*head) + size_ > file_size) return std::nullopt;
  const auto link = places_.read_offset(*head);
  if (!link || link == head) return std::nullopt;
  index_.write_offset(head_pos_, *link, head);
  return head;
}

}  // namespace tarvo
