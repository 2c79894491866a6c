/*
 * Takes places from the stack and puts them back by rewriting its head and the link inside the
 * place.
 */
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
  const auto is_place = [&](Offset place) {
    return place >= first_ && to_size(place) + size_ <= file_size;
  };
  const auto link = is_place(*head) ? places_.read_offset(*head) : std::nullopt;
  // The link is tested before the head moves, so a place linked to itself or outside the file
  // leaves the list unchanged.
  if (!link || link == head || (link != nowhere && !is_place(*link))) return std::nullopt;
  index_.write_offset(head_pos_, *link, head);
  return head;
}

}  // namespace tarvo
