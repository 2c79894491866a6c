// Deletion. Nodes are never merged: each stays until its last element goes.

#include <utility>

#include "recmgr/btree.h"
#include "runtime/exit.h"

namespace tarvo {

Status key_desc::del_key(std::string_view value, Offset record) {
  if (!find_rec(value, record)) return IONOKEY;
  vacated_.clear();
  if (del_elt(k_levs() - 1) != IOGOOD) return IOERROR;
  // Only now does nothing point at these nodes.
  for (const Offset place : vacated_) {
    if (free_node(place) != IOGOOD) return IOERROR;
  }
  return IOGOOD;
}

Status key_desc::del_elt(int lev) {
  const int used = level(lev).nodebuff.num_used();
  if (used <= 0) fatal("del_elt: TOO FEW ELEMENTS");
  if (lev > 0 && used == 1) return DEL_NODE(lev);

  level(lev).nodebuff.erase(level(lev).c_elt);
  while (lev == 0 && k_levs() > 1 && level(0).nodebuff.num_used() == 1) {
    if (RESIZE(k_levs() - 1) != IOGOOD) return IOERROR;
  }
  if (WRITEIDX(lev) != IOGOOD) return IOERROR;
  if (level(lev).c_elt > 0) {
    --level(lev).c_elt;
    if (update_separators(lev) != IOGOOD) return IOERROR;
  }
  return level(0).nodebuff.is_sound(true) ? IOGOOD : IOERROR;
}

Status key_desc::DEL_NODE(int lev) {
  vacated_.push_back(std::exchange(level(lev).offset, nowhere));
  return del_elt(lev - 1);
}

// The root's only child moves up into the root's place, where the caller writes it.
Status key_desc::shrink() {
  if (first_key() != IOGOOD) return IOERROR;
  levels_.erase(levels_.begin());
  vacated_.push_back(std::exchange(level(0).offset, root_));
  level(0).stored.clear();
  return IOGOOD;
}

}  // namespace tarvo
