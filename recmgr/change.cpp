// Adding, updating and deleting. Each is worked out in memory, and reaches the files through
// flush_keys() only when all of it has succeeded.
//
// The order of the steps is the order of the writes, and keeps a kill from costing more than a
// place: one is written only after it has left its free list, and joins the list only after the
// keys have let go of it.

#include "platform/ascii.h"
#include "recmgr/file_desc.h"
#include "runtime/exit.h"
#include "runtime/message.h"

namespace tarvo {
namespace {

bool repeats_unique_value(key_desc& key, std::span<const char> record) {
  return !key.format().dup() && key.KX_readidx(key.format().make_key(record), true);
}

// A data file that has been cut short gets nothing appended: old keys would point at the new
// record.
std::optional<Offset> end_of_data(file_desc& pair) {
  const auto end = pair.data.end_for(pair.rec_buf.size());
  if (end && !pair.data_is_whole) {
    pair.data_is_whole = pair.key.front().points_no_further_than(*end - std::ssize(pair.rec_buf));
  }
  return pair.data_is_whole ? end : std::nullopt;
}

// A damaged free list may offer a living record's place, or one that straddles two. Records are in
// step with the start of the file or, where a piece of one was ever left behind, with its end.
bool is_free_place(file_desc& pair, Offset place) {
  const std::int64_t reclen = std::ssize(pair.rec_buf);
  const bool in_step = place % reclen == 0 || (pair.data.size().value_or(0) - place) % reclen == 0;
  if (!in_step || !pair.readdata(place)) return false;
  key_desc& key = pair.key.front();
  return !key.find_rec(key.format().make_key(pair.rec_buf, place), place);
}

std::optional<Offset> new_rec(file_desc& pair) {
  const auto place = pair.free_records.pop();
  lock_rec(pair.fd);
  if (place == nowhere) return end_of_data(pair);
  return place && is_free_place(pair, *place) ? place : std::nullopt;
}

Status free_rec(file_desc& pair, Offset place) {
  return pair.free_records.push(place) ? IOGOOD : IOERROR;
}

void writedata(file_desc& pair, Offset place, std::span<const char> record) {
  pair.data.write(place,
                  std::string_view(record.data(), record.size()).substr(0, pair.rec_buf.size()));
}

// Reads the current record into rec_buf.
bool fetch_current(file_desc& pair, const char* operation) {
  key_desc& current = pair.current_key();
  if (!pair.cur_val || pair.doffset == nowhere || !current.KX_readidx(*pair.cur_val, true)) {
    return false;
  }
  if (current.record_offset() != pair.doffset) {
    fatal(formatted("%s: fptr->offset=%d, offset=%d", operation, pair.doffset,
                    current.record_offset()));
  }
  return pair.readdata(pair.doffset);
}

// The current key's entry is the one that led to the record, whatever the record says of it.
std::string current_entry(file_desc& pair, const key_desc& key) {
  if (&key == &pair.current_key() && pair.cur_val) return *pair.cur_val;
  return key.format().make_key(pair.rec_buf, pair.doffset);
}

Status stage_add(file_desc& pair, std::span<const char> record, Offset& place) {
  for (key_desc& key : pair.key) {
    if (repeats_unique_value(key, record)) return IODUP;
  }
  place = new_rec(pair).value_or(nowhere);
  if (place == nowhere) return IOERROR;
  writedata(pair, place, record);
  for (key_desc& key : pair.key) {
    if (key.add_key(key.format().make_key(record, place), place) != IOGOOD) return IOERROR;
  }
  return IOGOOD;
}

Status stage_update(file_desc& pair, std::span<const char> record) {
  if (!fetch_current(pair, "UPDREC")) return IOERROR;
  for (key_desc& key : pair.key) {
    const std::string old_value = current_entry(pair, key);
    if (!key.find_rec(old_value, pair.doffset)) return IONOKEY;
    const std::string new_value = key.format().make_key(record, pair.doffset);
    if (key.format().key_cmp(old_value, new_value) == 0) continue;
    if (repeats_unique_value(key, record)) return IODUP;
    if (key.del_key(old_value, pair.doffset) != IOGOOD ||
        key.add_key(new_value, pair.doffset) != IOGOOD) {
      return IOERROR;
    }
  }
  writedata(pair, pair.doffset, record);
  return IOGOOD;
}

Status stage_delete(file_desc& pair) {
  if (!fetch_current(pair, "DELREC")) return IOERROR;
  for (key_desc& key : pair.key) {
    const std::string value = current_entry(pair, key);
    if (const Status status = key.del_key(value, pair.doffset); status != IOGOOD) return status;
  }
  return free_rec(pair, pair.doffset);
}

// The frame of every change.
Status change_with(file_desc& pair, auto stage) {
  const FileLock lock(pair.fd, Access::write);
  const bool can_begin = !pair.has_lost_key() && pair.finish_undo();
  const Status status = pair.flush_keys(can_begin ? stage() : IOERROR);
  UNLOCK8(pair.fd);
  return status;
}

}  // namespace

Status ADDREC8(int fd, std::span<const char> record) {
  file_desc& pair = check_fd(fd, "ADDREC8");
  Offset place = nowhere;
  const Status status = change_with(pair, [&] { return stage_add(pair, record, place); });
  pair.cur_val.reset();
  if (status == IOGOOD) pair.doffset = place;
  return status;
}

Status UPDREC8(int fd, std::span<const char> record) {
  file_desc& pair = check_fd(fd, "UPDREC8");
  const Status status = change_with(pair, [&] { return stage_update(pair, record); });
  if (status == IOGOOD) {
    pair.cur_val = pair.current_key().format().make_key(record, pair.doffset);
  } else {
    show_message("writedata NOT done because stat was " + stat_name(status));
  }
  return status;
}

Status DELREC8(int fd) {
  file_desc& pair = check_fd(fd, "DELREC8");
  return change_with(pair, [&] { return stage_delete(pair); });
}

}  // namespace tarvo
