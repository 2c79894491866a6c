// An open pair of files, and the table of them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "recmgr/btree.h"
#include "recmgr/header.h"
#include "recmgr/recmgr.h"

namespace tarvo {

struct file_desc {
  file_desc(int descriptor, int reclen, OpenMode mode);
  file_desc(const file_desc&) = delete;
  file_desc& operator=(const file_desc&) = delete;

  key_desc& current_key() { return key[to_size(cur_key)]; }
  bool has_lost_key() const { return std::ranges::any_of(key, &key_desc::is_lost); }
  // Reads the record at that place into rec_buf.
  [[nodiscard]] bool readdata(Offset place) { return data.read(place, rec_buf); }
  // Ends a change: writes all that is staged when `status` is IOGOOD, and none of it otherwise.
  [[nodiscard]] Status flush_keys(Status status);
  // Takes back what a failed change had to leave in the files. No change may begin before that.
  [[nodiscard]] bool finish_undo();
  // Brings the changes to the disk: the records, then the index that points at them.
  [[nodiscard]] bool sync() { return finish_undo() && data.sync() && index.sync(); }
  // Drops what is staged, and every node in memory.
  void start_afresh();

  const int fd;
  const bool shared;  // another program may be writing
  WriteQueue writes;
  StagedFile data{writes};
  StagedFile index{writes};
  FreeList free_records;
  std::vector<key_desc> key;
  std::string rec_buf;
  bool data_is_whole = false;  // found so at the first record that was appended

  // Only the current key ever has a position, so the pair keeps it.
  int cur_key = 0;
  std::optional<std::string> cur_val;
  bool on_path = false;  // the current key's path still ends on the position
  bool exact = false;
  Offset doffset = nowhere;  // the current record

 private:
  void end_change();
};

// The entry of a descriptor; null where no pair is open.
using FileTable = std::array<std::unique_ptr<file_desc>, MAX_FILES>;
FileTable& KX_fd();

// The open pair. Ends the program, naming the operation, when there is none.
file_desc& check_fd(int fd, const char* operation);

// Brackets an operation with the locking hooks.
class FileLock {
 public:
  FileLock(int fd, Access access) : fd_(fd), access_(access) { lock_file(fd, access); }
  ~FileLock() { unlock_file(fd_, access_); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_;
  Access access_;
};

}  // namespace tarvo
