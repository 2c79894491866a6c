/*
 * Reads directories through open descriptors: children are opened and entries examined relative to
 * their parent, so renaming a folder higher up does not lead the reading astray. Both ways of
 * opening end in adopt(), whose stream is shared by copies of a Directory and closed with the last
 * of them. entries() reads on from where that stream stands, so a second call does not repeat what
 * the first one gave.
 */
#include "platform/directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tarvo::platform {
namespace {

constexpr int directory_flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

DirectoryEntry describe(int directory, const char* name) {
  using Kind = DirectoryEntry::Kind;
  struct stat status = {};
  // A link is described itself, not its target. An entry that cannot be examined, perhaps because
  // it has just been deleted, keeps its name and the kind unknown.
  if (fstatat(directory, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return {.name = name};
  const Kind kind = S_ISDIR(status.st_mode)   ? Kind::directory
                    : S_ISLNK(status.st_mode) ? Kind::link
                                              : Kind::file;
  return {.name = name, .kind = kind, .size = status.st_size, .modified = status.st_mtime};
}

}  // namespace

struct Directory::Handle {
  explicit Handle(DIR* opened) : stream(opened) {}
  ~Handle() { closedir(stream); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  DIR* const stream;
};

std::optional<Directory> Directory::adopt(int descriptor) {
  if (descriptor < 0) return std::nullopt;
  if (DIR* stream = fdopendir(descriptor)) return Directory(std::make_shared<Handle>(stream));
  // fdopendir() takes over the descriptor only when it succeeds.
  close(descriptor);
  return std::nullopt;
}

std::optional<Directory> Directory::open(const std::string& host_path) {
  return adopt(::open(host_path.c_str(), directory_flags));
}

std::optional<Directory> Directory::open_child(const std::string& name) const {
  return adopt(openat(dirfd(handle_->stream), name.c_str(), directory_flags | O_NOFOLLOW));
}

std::optional<std::vector<DirectoryEntry>> Directory::entries() {
  std::vector<DirectoryEntry> found;
  for (;;) {
    // readdir() gives null both at the end and on an error, and only errno tells them apart. It is
    // cleared each time because describe() may have set it.
    errno = 0;
    const dirent* entry = readdir(handle_->stream);
    if (entry == nullptr) break;
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") {
      found.push_back(describe(dirfd(handle_->stream), entry->d_name));
    }
  }
  if (errno != 0) return std::nullopt;
  return found;
}

}  // namespace tarvo::platform
