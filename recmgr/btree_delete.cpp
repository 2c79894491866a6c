// Deletion. Nodes are never merged: each stays until its last element goes.

#include "recmgr/btree.h"
#include "runtime/exit.h"

namespace tarvo {

Status key_desc::del_key(std::string_view value, Offset record) {
  return find_rec(value, record) ? del_elt(k_levs() - 1) : IONOKEY;
}

Status key_desc::del_elt(int lev) {
  Level& here = level(lev);
  if (here.nodebuff.num_used() <= 0) fatal("del_elt: TOO FEW ELEMENTS");
  if (lev > 0 && here.nodebuff.num_used() == 1) return DEL_NODE(lev);

  here.nodebuff.erase(here.c_elt);
  if (WRITEIDX(lev) != IOGOOD) return IOERROR;
  if (here.c_elt > 0) {
    --here.c_elt;
    if (raise_separators(lev) != IOGOOD) return IOERROR;
  }
  while (lev == 0 && k_levs() > 1 && level(0).nodebuff.num_used() == 1) {
    if (RESIZE(k_levs() - 1) != IOGOOD) return IOERROR;
  }
  return level(0).nodebuff.is_sound(true) ? IOGOOD : IOERROR;
}

Status key_desc::DEL_NODE(int lev) {
  if (free_node(level(lev).offset) != IOGOOD) return IOERROR;
  level(lev).offset = nowhere;
  return del_elt(lev - 1);
}

// The root's only child moves up into the root's place.
Status key_desc::shrink() {
  if (first_key() != IOGOOD) return IOERROR;
  const Offset vacated = level(1).offset;
  levels_.erase(levels_.begin());
  level(0).offset = root_;
  level(0).stored.clear();
  return WRITEIDX(0) == IOGOOD ? free_node(vacated) : IOERROR;
}

}  // namespace tarvo
