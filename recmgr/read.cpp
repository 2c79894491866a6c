// Choosing a key and reading by it.

#include "platform/ascii.h"
#include "recmgr/file_desc.h"
#include "runtime/message.h"

namespace tarvo {
namespace {

// Makes the element at the end of the path the position, and reads its record.
Status GET_REC(file_desc& pair, std::span<char> record) {
  lock_rec(pair.fd);
  pair.cur_val = pair.current_key().value();
  pair.on_path = true;
  pair.doffset = pair.current_key().record_offset();
  if (!pair.readdata(pair.doffset)) return IOERROR;
  pair.rec_buf.copy(record.data(), record.size());
  return IOGOOD;
}

// The frame of every read. `locate` sets the current key's path, or says why it cannot.
Status read_with(file_desc& pair, std::span<char> record, auto locate) {
  const FileLock lock(pair.fd, Access::read);
  UNLOCK8(pair.fd);
  const Status status = pair.current_key().is_lost() ? IOERROR : locate(pair.current_key());
  if (status == IOGOOD) return GET_REC(pair, record);
  pair.cur_val.reset();
  pair.doffset = nowhere;
  return status;
}

// A read that does not start from the position.
Status seek_with(file_desc& pair, std::span<char> record, auto locate) {
  pair.exact = false;
  if (pair.shared) pair.start_afresh();
  return read_with(pair, record, locate);
}

enum class Direction { forward, backward };

// After a change to the tree, by this program or another, the position is found again by its value.
Status leave_position(file_desc& pair, key_desc& key, Direction direction) {
  if (pair.shared && !(pair.on_path && key.path_is_current())) pair.start_afresh();
  const std::string& position = *pair.cur_val;
  const bool at_or_above = pair.on_path || key.KX_readidx(position, false);
  if (direction == Direction::backward) return key.prev_key();
  if (!at_or_above) return IOEOF;
  return pair.on_path || key.format().key_cmp(position, key.value()) == 0 ? key.next_key() : IOGOOD;
}

Status step(file_desc& pair, std::span<char> record, Direction direction) {
  if (!pair.cur_val) return IOERROR;
  const std::string& position = *pair.cur_val;
  return read_with(pair, record, [&](key_desc& key) {
    const KeyFormat& format = key.format();
    const Status status = leave_position(pair, key, direction);
    if (status != IOGOOD) return status;
    // Values out of order could lead a walk round and round.
    const int order = direction == Direction::forward ? format.key_cmp(key.value(), position)
                                                      : format.key_cmp(position, key.value());
    if (order <= 0) return IOERROR;
    const bool leaves_value =
        pair.exact && format.key_cmp(position, key.value(), Suffix::ignored) != 0;
    return leaves_value ? IONONEXT : IOGOOD;
  });
}

// Sets the path on the first record that has the same value of the key as `record`.
bool find_value(key_desc& key, std::span<const char> record) {
  const std::string value = key.format().make_key(record);
  return key.KX_readidx(value, false) &&
         key.format().key_cmp(value, key.value(), Suffix::ignored) == 0;
}

}  // namespace

Status SELECTINX8(int fd, int key) {
  file_desc& pair = check_fd(fd, "SELECTINX8");
  if (key < 1 || key > length(pair.key)) {
    show_message(formatted("SELECTINX8: illegal index number: %d [1..%d]", key, length(pair.key)));
    return IOERROR;
  }
  if (key - 1 != pair.cur_key) {
    UNLOCK8(fd);
    pair.cur_val.reset();
    pair.cur_key = key - 1;
  }
  pair.exact = false;
  return IOGOOD;
}

Status EXACTKEY8(int fd, std::span<char> record) {
  file_desc& pair = check_fd(fd, "EXACTKEY8");
  const Status status = seek_with(
      pair, record, [record](key_desc& key) { return find_value(key, record) ? IOGOOD : IONOKEY; });
  pair.exact = status == IOGOOD;
  return status;
}

Status PARTKEY8(int fd, std::span<char> record) {
  return seek_with(check_fd(fd, "PARTKEY8"), record, [record](key_desc& key) {
    return key.KX_readidx(key.format().make_key(record), false) ? IOGOOD : IOEOF;
  });
}

Status NEXTKEY8(int fd, std::span<char> record) {
  return step(check_fd(fd, "NEXTKEY8"), record, Direction::forward);
}

Status PREVKEY8(int fd, std::span<char> record) {
  return step(check_fd(fd, "PREVKEY8"), record, Direction::backward);
}

bool has_position(int fd) { return check_fd(fd, "has_position").cur_val.has_value(); }

Status RESET_FILE8(int fd, std::span<char> record) {
  return seek_with(check_fd(fd, "RESET_FILE8"), record,
                   [](key_desc& key) { return key.first_key(); });
}

Status LASTKEY8(int fd, std::span<char> record) {
  return seek_with(check_fd(fd, "LASTKEY8"), record, [](key_desc& key) { return key.last_key(); });
}

Status CHECKREC8(int fd, std::span<const char> record, int key) {
  file_desc& pair = check_fd(fd, "CHECKREC8");
  if (SELECTINX8(fd, key) != IOGOOD || pair.current_key().is_lost()) return IOERROR;
  const FileLock lock(fd, Access::read);
  pair.cur_val.reset();
  return find_value(pair.current_key(), record) ? IODUP : IOGOOD;
}

}  // namespace tarvo
