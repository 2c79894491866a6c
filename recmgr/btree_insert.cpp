// Insertion. Which half of a split node moves, and when, decides every offset in the index file, so
// the order of the steps here is part of the file format.

#include "platform/ascii.h"
#include "recmgr/btree.h"
#include "runtime/exit.h"

namespace tarvo {

Status key_desc::add_key(const std::string& value, Offset record) {
  if (KX_readidx(value, true)) return IODUP;
  if (leaf().nodebuff.height() != 0) fall_down();
  // A split goes by the separators as they were.
  const bool splits = leaf().nodebuff.is_full();
  if (!splits) raise_separators(value);
  if (add_elt(k_levs() - 1, record, value) != IOGOOD) return IOERROR;
  return splits ? update_separators(k_levs() - 1) : IOGOOD;
}

// Makes way for a value above all others, from the root down.
void key_desc::raise_separators(std::string_view value) {
  for (Level& step : std::span(levels_).first(levels_.size() - 1)) {
    if (!step.is_at_last() || format_.key_cmp(value, step.nodebuff.last_key()) <= 0) continue;
    step.nodebuff.set_key(step.c_elt, value);
    stage(step);
  }
}

// Inserts at the level's current element. Afterwards the node that holds the value is on the path.
Status key_desc::add_elt(int lev, Offset offset, const std::string& value) {
  Level& here = level(lev);
  if (here.c_elt < 0 || here.c_elt > here.nodebuff.num_used()) {
    fatal(formatted("FATAL: c_elt=%d is out of range", here.c_elt));
  }
  if (here.nodebuff.is_full()) return split_node(lev, offset, value);
  here.nodebuff.insert(here.c_elt, offset, value);
  return WRITEIDX(lev);
}

Status key_desc::split_node(int lev, Offset offset, const std::string& value) {
  if (lev == 0) {
    if (RESIZE(k_levs() + 1) != IOGOOD) return IOERROR;
    lev = 1;
  }
  const Split kind = kind_of_split(lev, value);
  if (kind == Split::halves) return split_in_halves(lev, offset, value);

  // At either end of the tree the full node stays full, and the value starts a node of its own.
  Level& here = level(lev);
  here.nodebuff.clear_lev();
  here.offset = nowhere;
  here.c_elt = 0;
  if (add_elt(lev, offset, value) != IOGOOD) return IOERROR;
  if (kind == Split::append) ++level(lev - 1).c_elt;
  return enter_in_parent(lev);
}

key_desc::Split key_desc::kind_of_split(int lev, std::string_view value) {
  const auto path = std::span(levels_).first(to_size(lev + 1));
  if (std::ranges::all_of(path, [](const Level& step) { return step.c_elt == 0; })) {
    return Split::prepend;
  }
  const bool above_all = std::ranges::all_of(path, [&](const Level& step) {
    return step.is_at_last() && format_.key_cmp(value, step.nodebuff.last_key()) > 0;
  });
  return above_all ? Split::append : Split::halves;
}

// The right half keeps the node's place and its separator; the left half gets new ones.
Status key_desc::split_in_halves(int lev, Offset offset, const std::string& value) {
  const int position = level(lev).c_elt;
  int right_size = site_.nelts / 2;
  int left_size = site_.nelts - right_size;
  if (position < left_size && left_size > right_size) std::swap(left_size, right_size);

  Level right = level(lev);
  right.nodebuff.erase(0, left_size);
  right.c_elt = position - left_size;
  Level& left = level(lev);
  left.nodebuff.erase(left_size, right_size);
  left.offset = nowhere;

  if (position < left_size || (position == left_size && left_size < right_size)) {
    stage(right);
    if (add_elt(lev, offset, value) != IOGOOD) return IOERROR;
    return enter_in_parent(lev);
  }
  if (WRITEIDX(lev) != IOGOOD || enter_in_parent(lev) != IOGOOD) return IOERROR;
  lev = level_of_height(right.nodebuff.height());
  level(lev) = std::move(right);
  ++level(lev - 1).c_elt;
  return add_elt(lev, offset, value);
}

Status key_desc::enter_in_parent(int lev) {
  const Level& child = level(lev);
  return add_elt(lev - 1, child.offset, std::string(child.nodebuff.last_key()));
}

// The root never moves, since the header points at it. The tree gains or loses a level just below.
Status key_desc::RESIZE(int levels) {
  if (levels == k_levs() + 1) return grow();
  if (levels == k_levs() - 1) return shrink();
  fatal(formatted("RESIZE(from=%d, to=%d): Ahhhhh!", k_levs(), levels));
}

// The root's contents go down into a new node.
Status key_desc::grow() {
  if (k_levs() > INT16_MAX) return IOERROR;
  Level root = empty_level();
  root.nodebuff.set_height(k_levs());
  root.offset = root_;
  level(0).offset = nowhere;
  levels_.insert(levels_.begin(), std::move(root));
  if (WRITEIDX(1) != IOGOOD) return IOERROR;
  return enter_in_parent(1);
}

}  // namespace tarvo
