// Reading and writing nodes, searching and stepping.

#include "recmgr/btree.h"

#include "platform/ascii.h"
#include "runtime/exit.h"

namespace tarvo {

// free_nodes_ takes its node size from levels_.front(), so levels_ must be declared, and thereby
// built, before it.
key_desc::key_desc(StagedFile& index, KeyFormat format, const TreeSite& site)
    : index_(index),
      format_(std::move(format)),
      site_(site),
      levels_{empty_level()},
      free_nodes_(index, site.free_node_pos, index, site.first_node,
                  levels_.front().nodebuff.bytes().size()) {}

// The root's offset lies in the slot after the free-node pointer. Where that holds nowhere, the
// constructor's empty level is written as the root and its place stored in the slot.
Status key_desc::open_root() {
  const std::int64_t root_slot = site_.free_node_pos + std::int64_t{sizeof(Offset)};
  const auto stored = index_.read_offset(root_slot);
  if (!stored) return IOERROR;
  root_ = *stored;
  if (root_ != nowhere) return load_root();
  if (WRITEIDX(0) != IOGOOD) return IOERROR;
  root_ = level(0).offset;
  index_.write_offset(root_slot, root_);
  return IOGOOD;
}

void key_desc::forget_nodes() {
  levels_.assign(1, empty_level());
  branches_.clear();
}

// Rereads the nodes of the path and compares them with the buffers. From the middle of a leaf one
// step stays inside it, so the leaf alone is checked; at its first or last element a step may
// climb, so the whole path is.
bool key_desc::path_is_current() {
  const bool may_leave_leaf = leaf().c_elt == 0 || leaf().is_at_last();
  if (may_leave_leaf) branches_.clear();
  return std::ranges::all_of(
      std::span(levels_).last(may_leave_leaf ? levels_.size() : 1), [this](Level& step) {
        return index_.read(step.offset, step.stored) && step.stored == step.nodebuff.bytes();
      });
}

Status key_desc::load_root() {
  Level root = empty_level();
  node_buf& node = root.nodebuff;
  if (root_ < site_.first_node || !index_.read(root_, node.bytes()) || !node.is_sound(true)) {
    return IOERROR;
  }
  // Every level has a node in the file, which bounds the memory that a false height can claim.
  const std::size_t levels = to_size(node.height() + 1);
  // With nodes of 1024 bytes, a height of 2 needs a file of at least 3072 bytes. An unknown size
  // counts as 0 and is refused.
  if (levels * node.bytes().size() > to_size(index_.size().value_or(0))) return IOERROR;
  levels_.assign(levels, empty_level());
  root.offset = root_;
  root.stored = node.bytes();
  level(0) = std::move(root);
  return IOGOOD;
}

// Loads the node that the parent's current element points at. Heights must fall by one from level
// to level, so no chain of pointers can lead in a circle.
Status key_desc::READIDX(int lev) {
  if (lev == 0) return level(0).offset != nowhere ? IOGOOD : load_root();
  const Level& parent = level(lev - 1);
  if (parent.c_elt < 0 || parent.c_elt >= parent.nodebuff.num_used()) {
    fatal(formatted("READIDX: element %d out of range", parent.c_elt));
  }
  const Offset offset = parent.nodebuff.offset(parent.c_elt);
  if (offset <= 0) fatal(formatted("READIDX: offset %d out of range", offset));

  Level& child = level(lev);
  // A node already in place keeps its current element and its buffer, changes included.
  if (child.offset == offset) return IOGOOD;
  node_buf& node = child.nodebuff;
  const int height = parent.nodebuff.height() - 1;
  const bool read =
      height > 0 ? read_branch(offset, node.bytes()) : index_.read(offset, node.bytes());
  const bool sound =
      read && offset >= site_.first_node && node.is_sound(false) && node.height() == height;
  child.offset = sound ? offset : nowhere;
  child.stored = node.bytes();
  return sound ? IOGOOD : IOERROR;
}

// Branches are kept until the next would pass the limit, and none is pushed out: 195 nodes of 1024
// bytes take 199,680 bytes, and a 196th is read from the file each time.
bool key_desc::read_branch(Offset offset, std::string& bytes) {
  constexpr std::size_t most_bytes_kept = 200'000;
  if (const auto kept = branches_.find(offset); kept != branches_.end()) {
    bytes = kept->second;
    return true;
  }
  if (!index_.read(offset, bytes)) return false;
  if ((branches_.size() + 1) * bytes.size() <= most_bytes_kept) branches_.emplace(offset, bytes);
  return true;
}

// A level without an offset is new and gets a place first. Linking that place from a parent or
// from the root slot is left to the caller.
Status key_desc::WRITEIDX(int lev) {
  Level& written = level(lev);
  if (written.offset == nowhere) {
    const auto place = new_node();
    if (!place) return IOERROR;
    written.offset = *place;
    written.stored.clear();
  }
  stage(written);
  return IOGOOD;
}

void key_desc::stage(Level& written) {
  index_.write(written.offset, written.nodebuff.bytes(), written.stored);
  written.stored = written.nodebuff.bytes();
  // Otherwise read_branch() would go on handing out the bytes from before this write.
  branches_.erase(written.offset);
}

std::optional<Offset> key_desc::new_node() {
  const auto place = free_nodes_.pop();
  // An empty list gives nowhere, and the node goes at the end of the file. A failed pop() has no
  // value, which does not equal nowhere, and ends as nothing below.
  if (place == nowhere) return index_.end_for(level(0).nodebuff.bytes().size());
  const auto uses_it = [&place](const key_desc& key) { return key.is_in_tree(*place); };
  return place && std::ranges::none_of(*site_.all_keys, uses_it) ? place : std::nullopt;
}

// A damaged free list can offer a node that is in use. Such a node lies on the way to its own keys.
bool key_desc::is_in_tree(Offset place) const {
  if (place == root_) return true;
  node_buf node = empty_level().nodebuff;
  if (!index_.read(place, node.bytes()) || !node.is_sound(false)) return false;
  // If the node belongs to the tree, a search for its own first key passes through it.
  const std::string value(node.key(0));
  const int height = node.height();
  int above = INT16_MAX + 1;
  for (Offset next = root_; next != place;) {
    if (!index_.read(next, node.bytes()) || !node.is_sound(false)) return false;
    // Heights must fall at each step and stay above the node's own, so the loop ends even in a
    // damaged tree. Under a root of height 2, a leaf is met after two nodes or not at all.
    if (node.height() <= height || node.height() >= above) return false;
    above = node.height();
    next = node.offset(std::min(node.find_elt(format_, value), node.num_used() - 1));
  }
  return true;
}

// Goes from the root to a leaf, setting the current element at each level. With leaves 10 20 and
// 30 40, a search for 25 succeeds on 30 unless it is exact.
bool key_desc::KX_readidx(std::string_view value, bool exact) {
  for (int lev = 0;; ++lev) {
    if (const Status status = READIDX(lev); status != IOGOOD) {
      fatal(formatted("KX_readidx(fd_sys=%d, lev=%d, elt=%d)=%s\n", site_.fd, lev,
                      lev > 0 ? level(lev - 1).c_elt : 0, stat_name(status).c_str()));
    }
    // Taken only after READIDX(), because loading the root reassigns levels_ and would leave an
    // earlier reference dangling.
    Level& here = level(lev);
    const node_buf& node = here.nodebuff;
    here.c_elt = node.find_elt(format_, value);
    if (lev == k_levs() - 1) {
      // Under a separator that is too high, the next value begins the next leaf.
      if (here.c_elt == node.num_used()) return !exact && next_key() == IOGOOD;
      return !exact || format_.key_cmp(value, node.key(here.c_elt)) == 0;
    }
    // A value above the last separator goes down the last child; num_used() itself would make the
    // next READIDX() fatal.
    here.c_elt = std::min(here.c_elt, node.num_used() - 1);
  }
}

// Sets the path from level `lev` down, along one edge of the subtree there.
Status key_desc::descend(int lev, Edge edge) {
  for (; lev < k_levs(); ++lev) {
    if (READIDX(lev) != IOGOOD) return IOERROR;
    level(lev).c_elt = edge == Edge::first ? 0 : level(lev).nodebuff.num_used() - 1;
  }
  return IOGOOD;
}

Status key_desc::go_to_edge(Edge edge) {
  if (READIDX(0) != IOGOOD) return IOERROR;
  return is_empty() ? IOEOF : descend(0, edge);
}

Status key_desc::first_key() { return go_to_edge(Edge::first); }

Status key_desc::last_key() { return go_to_edge(Edge::last); }

// Climbs to the lowest level that has a further element, steps there and goes down the first edge:
// from element 0 of the root and the last of its leaf, to elements 1 and 0. On IOEOF the position
// has not moved.
Status key_desc::next_key() {
  for (int lev = k_levs() - 1; lev >= 0; --lev) {
    if (level(lev).is_at_last()) continue;
    ++level(lev).c_elt;
    return descend(lev + 1, Edge::first);
  }
  return IOEOF;
}

Status key_desc::prev_key() {
  for (int lev = k_levs() - 1; lev >= 0; --lev) {
    if (level(lev).c_elt == 0) continue;
    --level(lev).c_elt;
    return descend(lev + 1, Edge::last);
  }
  return IOTOF;
}

bool key_desc::points_no_further_than(std::int64_t last_place) {
  // No sound tree has more elements than this, whatever a damaged one makes of its pointers.
  std::int64_t steps_left = index_.size().value_or(0) / std::int64_t{sizeof(Offset)};
  Status status = first_key();
  while (status == IOGOOD && record_offset() <= last_place && steps_left-- > 0) status = next_key();
  // Only a walk past the last key succeeds. A record too far on, or too many steps, leaves IOGOOD
  // and a bad node IOERROR; an empty tree passes.
  return status == IOEOF;
}

// Where the current element is the last of its node, its key is that node's separator above.
Status key_desc::update_separators(int lev) {
  // When the last key of a leaf changes from 20 to 25, the parent's 20 must follow. The climb
  // stops where the element is not the last, as no separator above depends on it.
  for (; lev > 0 && level(lev).is_at_last(); --lev) {
    Level& parent = level(lev - 1);
    if (parent.c_elt >= parent.nodebuff.num_used()) return IOERROR;
    parent.nodebuff.set_key(parent.c_elt, level(lev).nodebuff.last_key());
    if (WRITEIDX(lev - 1) != IOGOOD) return IOERROR;
  }
  return IOGOOD;
}

void key_desc::fall_down() const {
  std::string dump =
      formatted("FATAL: KX_fd[%d].key[%d].k_levs=%d\n", site_.fd, site_.key, k_levs());
  for (int lev = 0; const auto& [node, offset, c_elt, stored] : levels_) {
    dump += formatted("LEV %d(%5d) LEVEL:%2d USED:%2d\n", lev++, offset, node.height(),
                      node.num_used());
    for (int elt = 0; elt < site_.nelts; ++elt) {
      dump += formatted("\t%cELT %2d:(%5d) %s\n", elt == c_elt ? '*' : ' ', elt, node.offset(elt),
                        format_.key_str(node.key(elt)).c_str());
    }
  }
  fatal(dump + "FALLING DOWN NOW");
}

}  // namespace tarvo
