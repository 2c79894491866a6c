// A file whose writes wait in memory until a whole change is ready.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file.h"

namespace tarvo {

// A place in either file of a pair, as the files store it.
using Offset = std::int32_t;
inline constexpr Offset nowhere = -1;

class StagedFile {
 public:
  void attach(std::unique_ptr<platform::File> file) { file_ = std::move(file); }

  // Reading sees the staged writes. It fails unless every byte is there.
  [[nodiscard]] bool read(std::int64_t offset, std::span<char> buffer);
  std::optional<Offset> read_offset(std::int64_t at);
  std::optional<std::int64_t> size();
  // The end of the file, if so many more bytes can be addressed from there.
  std::optional<Offset> end_for(std::size_t bytes);

  // A write lies inside the file, or starts at an offset from end_for(). A caller who knows the
  // bytes that it replaces saves the commit from reading them.
  void write(std::int64_t offset, std::string_view bytes, std::string_view replaced = {});
  void write_offset(std::int64_t at, Offset value, std::optional<Offset> replaced = {});
  void discard();

  // Makes the staged writes of all the files, or leaves all of them as they were.
  [[nodiscard]] static bool commit(std::initializer_list<StagedFile*> files);
  // Brings what has been committed to the disk.
  [[nodiscard]] bool sync();

 private:
  struct Patch {
    std::int64_t offset = 0;
    std::string bytes;
    std::string replaced{};

    std::int64_t end() const { return offset + std::ssize(bytes); }
  };

  bool is_growth(const Patch& patch) const { return disk_size_ && patch.offset >= *disk_size_; }
  bool save_old_bytes();
  bool write_staged(bool growth);
  bool restore_old_bytes();

  std::unique_ptr<platform::File> file_;
  std::vector<Patch> staged_;  // where two overlap they agree, so their order does not matter
  // What a commit overwrites. It outlives the commit only when the disk refused to take it back;
  // reads then see it in place of the spoilt bytes, and it is tried again before any other write.
  std::vector<Patch> old_bytes_;
  std::optional<std::int64_t> disk_size_;  // known from the first need until the change ends
  bool changed_ = false;
};

}  // namespace tarvo
