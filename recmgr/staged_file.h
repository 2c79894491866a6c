// One file of a pair as a change sees it: its writes are only queued, and reading finds them there.
#pragma once

#include <memory>
#include <optional>

#include "recmgr/write_queue.h"

namespace tarvo {

// A place in either file of a pair, as the files store it.
using Offset = std::int32_t;
inline constexpr Offset nowhere = -1;

class StagedFile {
 public:
  explicit StagedFile(WriteQueue& queue) : queue_(queue) {}
  void attach(std::unique_ptr<platform::File> file, bool is_new) {
    file_ = std::move(file);
    changed_ = is_new;
  }

  // Fails unless every byte is there.
  [[nodiscard]] bool read(std::int64_t offset, std::span<char> buffer);
  std::optional<Offset> read_offset(std::int64_t at);
  std::optional<std::int64_t> size();
  // The end of the file, if so many more bytes can be addressed from there.
  std::optional<Offset> end_for(std::size_t bytes);
  // The size on the disk is kept from the first need until this is called, as each change ends.
  void forget_size() { disk_size_.reset(); }

  // A write lies inside the file, or starts at an offset from end_for(). A caller who knows the
  // bytes that it replaces saves the commit from reading them.
  void write(std::int64_t offset, std::string_view bytes, std::string_view replaced = {});
  void write_offset(std::int64_t at, Offset value, std::optional<Offset> replaced = {});

  // Brings what has been committed to the disk.
  [[nodiscard]] bool sync();

 private:
  WriteQueue& queue_;
  std::unique_ptr<platform::File> file_;
  std::optional<std::int64_t> disk_size_;
  bool changed_ = false;
};

}  // namespace tarvo
