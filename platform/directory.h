// Reading a tree of host directories without ever following a symbolic link. Each level holds a
// descriptor, so the limit on open files bounds the depth.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::platform {

struct DirectoryEntry {
  enum class Kind { file, directory, link, unknown };
  std::string name;
  Kind kind = Kind::unknown;
  std::int64_t size = 0;
  std::time_t modified = 0;
};

class Directory {
 public:
  static std::optional<Directory> open(const std::string& host_path);
  std::optional<Directory> open_child(const std::string& name) const;

  // In no particular order. Nothing when the directory cannot be read to its end.
  std::optional<std::vector<DirectoryEntry>> entries();

 private:
  struct Handle;
  explicit Directory(std::shared_ptr<Handle> handle) : handle_(std::move(handle)) {}
  static std::optional<Directory> adopt(int descriptor);

  std::shared_ptr<Handle> handle_;
};

}  // namespace tarvo::platform
