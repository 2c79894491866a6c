#include "recmgr/write_queue.h"

#include <algorithm>

#include "platform/bytes.h"
#include "platform/signals.h"

namespace tarvo {
namespace {

// Copies what two stretches of a file have in common.
void overlay(std::int64_t from_offset, std::string_view from, std::int64_t to_offset,
             std::span<char> to) {
  const std::int64_t start = std::max(from_offset, to_offset);
  const std::int64_t end = std::min(from_offset + std::ssize(from), to_offset + std::ssize(to));
  if (start >= end) return;
  from.copy(&to[to_size(start - to_offset)], to_size(end - start), to_size(start - from_offset));
}

bool make(WriteQueue::Write& write) {
  if (!write.is_growth && write.replaced.empty()) {
    std::string found(write.bytes.size(), '\0');
    if (write.file->read_at(write.offset, found) != found.size()) return false;
    write.replaced = std::move(found);
  }
  return write.file->write_at(write.offset, write.bytes);
}

bool take_back(const WriteQueue::Write& write) {
  if (write.is_growth) {
    // Should this fail, the file ends in bytes that nothing points at, which is harmless.
    static_cast<void>(write.file->truncate(write.offset));
    return true;
  }
  // Looks before it writes, since the write that failed may be one that would fail again.
  const auto is_intact = [&write] {
    std::string found(write.replaced.size(), '\0');
    return write.file->read_at(write.offset, found) == found.size() && found == write.replaced;
  };
  return is_intact() || write.file->write_at(write.offset, write.replaced) || is_intact();
}

}  // namespace

// Growth goes ahead of the rest, since nothing points at it yet. A full disk then stops the change
// before anything has been overwritten, and nothing is cut off again that may still be pointed at.
void WriteQueue::push(Write&& write) {
  const auto place =
      write.is_growth ? std::ranges::find(queued_, false, &Write::is_growth) : queued_.end();
  queued_.insert(place, std::move(write));
}

void WriteQueue::preview(const platform::File& file, std::int64_t offset,
                         std::span<char> buffer) const {
  std::for_each(to_undo_.rbegin(), to_undo_.rend(), [&](const Write& write) {
    if (write.file == &file) overlay(write.offset, write.replaced, offset, buffer);
  });
  for (const Write& write : queued_) {
    if (write.file == &file) overlay(write.offset, write.bytes, offset, buffer);
  }
}

std::int64_t WriteQueue::grown_size(const platform::File& file) const {
  std::int64_t size = 0;
  for (const Write& write : queued_) {
    if (write.file != &file || !write.is_growth) continue;
    size = std::max(size, write.offset + std::ssize(write.bytes));
  }
  return size;
}

bool WriteQueue::commit() {
  const platform::SignalsHeld held;
  const auto failed = std::ranges::find_if_not(queued_, make);
  const bool done = failed == queued_.end();
  if (!done) to_undo_.assign(queued_.begin(), std::next(failed));
  discard();
  return undo() && done;
}

bool WriteQueue::undo() {
  if (to_undo_.empty()) return true;
  const platform::SignalsHeld held;
  while (!to_undo_.empty() && take_back(to_undo_.back())) to_undo_.pop_back();
  return to_undo_.empty();
}

}  // namespace tarvo
