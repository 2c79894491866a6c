/*
 * Lets a change read its own writes before they reach the file. write() only queues. read() takes
 * the file's bytes and lays the queued ones over them, and size() counts queued growth too.
 */
#include "recmgr/staged_file.h"

#include "platform/bytes.h"

namespace tarvo {

bool StagedFile::read(std::int64_t offset, std::span<char> buffer) {
  const auto count = offset < 0 ? std::nullopt : file_->read_at(offset, buffer);
  if (!count) return false;
  queue_.preview(*file_, offset, buffer);
  // A read past the file's present end comes up short, yet is complete if queued growth covers the
  // range.
  return *count == buffer.size() || offset + std::ssize(buffer) <= queue_.grown_size(*file_);
}

std::optional<Offset> StagedFile::read_offset(std::int64_t at) {
  std::array<char, sizeof(Offset)> bytes{};
  if (!read(at, bytes)) return std::nullopt;
  return load<Offset>({bytes.data(), bytes.size()});
}

std::optional<std::int64_t> StagedFile::size() {
  if (!disk_size_) disk_size_ = file_->size();
  if (!disk_size_) return std::nullopt;
  return std::max(*disk_size_, queue_.grown_size(*file_));
}

std::optional<Offset> StagedFile::end_for(std::size_t bytes) {
  const auto end = size();
  if (!end || to_size(*end) + bytes > INT32_MAX) return std::nullopt;
  return static_cast<Offset>(*end);
}

void StagedFile::write(std::int64_t offset, std::string_view bytes, std::string_view replaced) {
  // Most nodes end in unused slots, which need not be written again.
  constexpr std::size_t stride = 128;
  // Equal tails go 128 bytes at a time: if only the first 100 of 512 bytes differ, 128 remain.
  // Without the old bytes nothing is cut.
  while (replaced.size() > stride && replaced.ends_with(bytes.substr(bytes.size() - stride))) {
    bytes.remove_suffix(stride);
    replaced.remove_suffix(stride);
  }
  // The disk size is known here only if size() or end_for() has run since forget_size().
  const bool is_growth = disk_size_ && offset >= *disk_size_;
  queue_.push({file_.get(), offset, std::string(bytes), std::string(replaced), is_growth});
  changed_ = true;
}

void StagedFile::write_offset(std::int64_t at, Offset value, std::optional<Offset> replaced) {
  write(at, bytes_of(value), replaced ? bytes_of(*replaced) : "");
}

bool StagedFile::sync() {
  // A failed sync leaves the flag set, so that the next call tries again.
  changed_ = changed_ && !file_->sync();
  return !changed_;
}

}  // namespace tarvo
