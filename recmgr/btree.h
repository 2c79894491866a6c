// The b-tree of one key.
//
// One node of each level is in memory, from the root at level 0 down to a leaf. Their current
// elements are the path, which a search or a step sets and on which the changes work. A changed
// node is staged in the index file at once.
//
// Unless a node splits, every complete write leaves a tree that can be searched. A change that was
// cut short may leave a separator higher than the values below it, but never lower.
#pragma once

#include <unordered_map>
#include <vector>

#include "recmgr/free_list.h"
#include "recmgr/node.h"
#include "recmgr/status.h"

namespace tarvo {

class key_desc;

// Where a tree stands in its index file.
struct TreeSite {
  int fd = 0;  // these two only name it in diagnostics
  int key = 0;
  int nelts = 0;
  std::int64_t free_node_pos = 0;  // the root's offset follows the head of the free list
  std::int64_t first_node = 0;
  const std::vector<key_desc>* all_keys = nullptr;  // of the same file
};

class key_desc {
 public:
  key_desc(StagedFile& index, KeyFormat format, const TreeSite& site);

  // Reads the root, or writes an empty one for a new key.
  [[nodiscard]] Status open_root();
  // After a change was given up: nothing in memory can be trusted.
  void forget_nodes();
  // For a reader beside a writer: whether the nodes that the next step needs are still the file's.
  bool path_is_current();

  const KeyFormat& format() const { return format_; }
  bool is_empty() const { return levels_.front().nodebuff.num_used() == 0; }
  bool holds_several() const { return k_levs() > 1 || leaf().nodebuff.num_used() > 1; }
  // A lost key is one whose root is not to be believed. It must be neither searched nor changed.
  bool is_lost() const { return root_ == nowhere; }
  void mark_as_lost() { root_ = nowhere; }

  // Whether the value is stored or, when not `exact`, a higher one. Either way the path ends on the
  // first element that is not below the value, or just after the last of all.
  bool KX_readidx(std::string_view value, bool exact);
  // An exact search that also wants the value to belong to that record.
  bool find_rec(std::string_view value, Offset record) {
    return KX_readidx(value, true) && record_offset() == record;
  }
  // These give IOEOF or IOTOF when there is no such element.
  [[nodiscard]] Status first_key();
  [[nodiscard]] Status last_key();
  [[nodiscard]] Status next_key();
  [[nodiscard]] Status prev_key();
  // Whether every element points at or below that offset. Walks the whole tree.
  bool points_no_further_than(std::int64_t last_place);
  // The element on which a successful search or step has ended.
  Offset record_offset() const { return leaf().nodebuff.offset(leaf().c_elt); }
  std::string_view value() const { return leaf().nodebuff.key(leaf().c_elt); }

  [[nodiscard]] Status add_key(const std::string& value, Offset record);
  // IONOKEY unless the value is stored for that record.
  [[nodiscard]] Status del_key(std::string_view value, Offset record);

 private:
  struct Level {
    node_buf nodebuff;
    Offset offset = nowhere;  // where the node is stored; none for an unloaded level or a new node
    int c_elt = 0;
    std::string stored{};  // what the file holds at that offset, if that is known

    bool is_at_last() const { return c_elt + 1 >= nodebuff.num_used(); }
  };

  enum class Edge { first, last };
  enum class Split { append, prepend, halves };

  int k_levs() const { return length(levels_); }
  Level& level(int lev) { return levels_[to_size(lev)]; }
  const Level& leaf() const { return levels_.back(); }
  // A node keeps its height while the tree grows above it, though not its level.
  int level_of_height(int height) const { return k_levs() - 1 - height; }
  Level empty_level() const { return {node_buf(site_.nelts, format_.keylen())}; }

  // btree.cpp
  Status load_root();
  Status READIDX(int lev);
  bool read_branch(Offset offset, std::string& bytes);
  Status WRITEIDX(int lev);
  void stage(Level& written);
  std::optional<Offset> new_node();
  bool is_in_tree(Offset place) const;
  Status descend(int lev, Edge edge);
  Status go_to_edge(Edge edge);
  Status update_separators(int lev);
  [[noreturn]] void fall_down() const;

  // btree_insert.cpp
  void raise_separators(std::string_view value);
  Status add_elt(int lev, Offset offset, const std::string& value);
  Status split_node(int lev, Offset offset, const std::string& value);
  Split kind_of_split(int lev, std::string_view value);
  Status split_in_halves(int lev, Offset offset, const std::string& value);
  Status enter_in_parent(int lev);
  Status RESIZE(int levels);
  Status grow();

  // btree_delete.cpp
  Status del_elt(int lev);
  Status DEL_NODE(int lev);
  Status shrink();
  Status free_node(Offset place) { return free_nodes_.push(place) ? IOGOOD : IOERROR; }

  StagedFile& index_;
  KeyFormat format_;
  TreeSite site_;
  Offset root_ = nowhere;
  std::vector<Level> levels_;
  // Copies of nodes above the leaves, up to a fixed size. They halve the reads of a search.
  std::unordered_map<Offset, std::string> branches_;
  FreeList free_nodes_;
  std::vector<Offset> vacated_;  // by the deletion under way, and not on the free list yet
};

}  // namespace tarvo
