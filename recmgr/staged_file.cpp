#include "recmgr/staged_file.h"

#include "platform/bytes.h"
#include "platform/signals.h"

namespace tarvo {
namespace {

// Copies what two stretches of a file have in common. False when that is nothing.
bool overlay(std::int64_t from_offset, std::string_view from, std::int64_t to_offset,
             std::span<char> to) {
  const std::int64_t start = std::max(from_offset, to_offset);
  const std::int64_t end = std::min(from_offset + std::ssize(from), to_offset + std::ssize(to));
  if (start >= end) return false;
  from.copy(&to[to_size(start - to_offset)], to_size(end - start), to_size(start - from_offset));
  return true;
}

}  // namespace

bool StagedFile::read(std::int64_t offset, std::span<char> buffer) {
  const auto count = offset < 0 ? std::nullopt : file_->read_at(offset, buffer);
  if (!count) return false;
  for (const Patch& patch : old_bytes_) overlay(patch.offset, patch.bytes, offset, buffer);
  for (const Patch& patch : staged_) overlay(patch.offset, patch.bytes, offset, buffer);
  const std::int64_t end = offset + std::ssize(buffer);
  return *count == buffer.size() || std::ranges::any_of(staged_, [&](const Patch& patch) {
    return is_growth(patch) && patch.end() >= end;
  });
}

std::optional<Offset> StagedFile::read_offset(std::int64_t at) {
  std::array<char, sizeof(Offset)> bytes{};
  if (!read(at, bytes)) return std::nullopt;
  return load<Offset>({bytes.data(), bytes.size()});
}

std::optional<std::int64_t> StagedFile::size() {
  if (!disk_size_) disk_size_ = file_->size();
  if (!disk_size_) return std::nullopt;
  std::int64_t end = *disk_size_;
  for (const Patch& patch : staged_) end = std::max(end, patch.end());
  return end;
}

std::optional<Offset> StagedFile::end_for(std::size_t bytes) {
  const auto end = size();
  if (!end || to_size(*end) + bytes > INT32_MAX) return std::nullopt;
  return static_cast<Offset>(*end);
}

void StagedFile::write(std::int64_t offset, std::string_view bytes, std::string_view replaced) {
  bool absorbed = false;
  for (Patch& patch : staged_) {
    if (!overlay(offset, bytes, patch.offset, patch.bytes)) continue;
    absorbed = absorbed || (patch.offset <= offset && offset + std::ssize(bytes) <= patch.end());
    replaced = {};  // what the caller has seen there is not what is on the disk
  }
  if (absorbed) return;
  // Most nodes end in unused slots, which need not be written again.
  constexpr std::size_t stride = 128;
  while (replaced.size() > stride && replaced.ends_with(bytes.substr(bytes.size() - stride))) {
    bytes.remove_suffix(stride);
    replaced.remove_suffix(stride);
  }
  staged_.push_back({offset, std::string(bytes), std::string(replaced)});
}

void StagedFile::write_offset(std::int64_t at, Offset value, std::optional<Offset> replaced) {
  write(at, bytes_of(value), replaced ? bytes_of(*replaced) : "");
}

void StagedFile::discard() {
  staged_.clear();
  disk_size_.reset();
}

bool StagedFile::commit(std::initializer_list<StagedFile*> files) {
  const auto all = [files](auto step) { return std::ranges::all_of(files, step); };
  const platform::SignalsHeld held;
  bool done = all(&StagedFile::restore_old_bytes);
  if (done) {
    // Growth comes first: a full disk then stops the change before anything has been overwritten.
    done = all(&StagedFile::save_old_bytes) &&
           all([](StagedFile* file) { return file->write_staged(true); }) &&
           all([](StagedFile* file) { return file->write_staged(false); });
    for (StagedFile* file : files) {
      if (done) {
        file->old_bytes_.clear();
      } else if (file->restore_old_bytes() && file->disk_size_) {
        // Should this fail, the file ends in bytes that nothing points at, which is harmless.
        static_cast<void>(file->file_->truncate(*file->disk_size_));
      }
    }
  }
  for (StagedFile* file : files) file->discard();
  return done;
}

bool StagedFile::sync() {
  if (!restore_old_bytes() || (changed_ && !file_->sync())) return false;
  changed_ = false;
  return true;
}

bool StagedFile::save_old_bytes() {
  for (Patch& patch : staged_) {
    if (is_growth(patch)) continue;
    std::string& old = patch.replaced;
    if (old.empty()) {
      old.resize(patch.bytes.size());
      if (file_->read_at(patch.offset, old) != old.size()) return false;
    }
    old_bytes_.push_back({patch.offset, std::move(old)});
  }
  return true;
}

bool StagedFile::write_staged(bool growth) {
  changed_ = changed_ || !staged_.empty();
  return std::ranges::all_of(staged_, [&](const Patch& patch) {
    return is_growth(patch) != growth || file_->write_at(patch.offset, patch.bytes);
  });
}

// Looks before it writes, since the write that failed may be one that would fail again.
bool StagedFile::restore_old_bytes() {
  const auto is_intact = [this](const Patch& old) {
    std::string found(old.bytes.size(), '\0');
    return file_->read_at(old.offset, found) == found.size() && found == old.bytes;
  };
  std::erase_if(old_bytes_, [&](const Patch& old) {
    return is_intact(old) || file_->write_at(old.offset, old.bytes) || is_intact(old);
  });
  return old_bytes_.empty();
}

}  // namespace tarvo
