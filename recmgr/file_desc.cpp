/*
 * Keeps the table of open file pairs and brings each change on them to an end. flush_keys() either
 * commits what is staged or drops it along with the nodes in memory. Both ways pass through
 * end_change(), so no staged write, remembered size or path position is carried into the next
 * change.
 */
#include "recmgr/file_desc.h"

#include "platform/ascii.h"
#include "runtime/exit.h"
#include "runtime/message.h"

namespace tarvo {

file_desc::file_desc(int descriptor, int reclen, OpenMode mode)
    : fd(descriptor),
      shared(mode == OpenMode::read),
      free_records(index, free_pos, data, 0, to_size(reclen)),
      rec_buf(get_mem(to_size(reclen))) {}

Status file_desc::flush_keys(Status status) {
  // A commit that fails turns success into IOERROR, so the trees, whose nodes already show the
  // change, are forgotten as well.
  if (status == IOGOOD && !writes.commit()) status = IOERROR;
  if (status == IOGOOD) {
    end_change();
  } else {
    start_afresh();
  }
  return status;
}

bool file_desc::finish_undo() {
  end_change();
  return writes.undo();
}

void file_desc::start_afresh() {
  end_change();
  for (key_desc& tree : key) tree.forget_nodes();
}

void file_desc::end_change() {
  writes.discard();
  data.forget_size();
  index.forget_size();
  on_path = false;
}

FileTable& KX_fd() {
  static FileTable table;
  return table;
}

file_desc& check_fd(int fd, const char* operation) {
  const FileTable& table = KX_fd();
  if (fd >= 0 && fd < MAX_FILES && table[to_size(fd)]) return *table[to_size(fd)];
  const bool any_open =
      std::ranges::any_of(table, [](const auto& entry) { return entry != nullptr; });
  show_message(any_open ? formatted("KAL-DRIX %s: bad file descriptor (%d)", operation, fd)
                        : formatted("KAL-DRIX %s: KX_fd table not initialized", operation));
  fatal("FATAL KAL-DRIX ERROR\n");
}

}  // namespace tarvo
