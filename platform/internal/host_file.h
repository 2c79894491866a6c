// The File on a POSIX descriptor.
#pragma once

#include "platform/file.h"

namespace tarvo::platform {

class HostFile : public File {
 public:
  // Owns the descriptor from now on.
  explicit HostFile(int descriptor);
  ~HostFile() override;
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;

  std::optional<std::size_t> read_at(std::int64_t offset, std::span<char> buffer) override;
  bool write_at(std::int64_t offset, std::string_view bytes) override;
  bool write(std::string_view bytes) override;
  std::optional<std::int64_t> size() override;
  bool truncate(std::int64_t size) override;
  bool sync() override;
  bool lock() override;
  bool close() override;

 private:
  enum class Job { none, under_way, failed };  // what has come of write()

  int descriptor_;
  Job job_ = Job::none;
};

// Takes the flags of open(2). Never opens a directory and never waits for a pipe's other end.
std::unique_ptr<File> open_host_file(const std::string& path, int flags);

// A descriptor of the folder in which the path ends, or -1.
int open_folder_of(const std::string& path);

// Waits for as long as it takes.
[[nodiscard]] bool write_fully(int descriptor, std::string_view bytes);

}  // namespace tarvo::platform
