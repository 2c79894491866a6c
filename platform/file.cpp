/*
 * Carries out file operations on the host paths that host_path() gives for the names. Files from
 * open_file(), and the folder that sync_folder_of() flushes, pass through the shared wrapper when
 * one is set; read_file() and write_file() build on open_file() and so are covered too. The cause
 * of a failure stays in errno, so last_error() has to be asked before another call changes it.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/bytes.h"
#include "platform/internal/host_file.h"
#include "platform/names.h"

namespace tarvo::platform {
namespace {

FileWrapper file_wrapper;

int open_flags(Open mode) {
  switch (mode) {
    case Open::read: return O_RDONLY;
    case Open::update: return O_RDWR;
    case Open::update_or_create: return O_RDWR | O_CREAT;
    case Open::create_new: return O_RDWR | O_CREAT | O_EXCL;
    case Open::overwrite: return O_RDWR | O_CREAT | O_TRUNC;
  }
  return O_RDONLY;
}

std::unique_ptr<File> wrapped(std::string_view name, std::unique_ptr<File> file) {
  // A failed open skips the wrapper, which therefore always has a file to work on.
  return file && file_wrapper ? file_wrapper(name, std::move(file)) : std::move(file);
}

}  // namespace

std::unique_ptr<File> open_file(std::string_view name, Open mode, Links links) {
  const auto path = host_path(name);
  const int flags = open_flags(mode) | (links == Links::refused ? O_NOFOLLOW : 0);
  return path ? wrapped(name, open_host_file(*path, flags)) : nullptr;
}

bool file_exists(std::string_view name) {
  const auto path = host_path(name);
  return path && access(path->c_str(), F_OK) == 0;
}

bool remove_file(std::string_view name) {
  const auto path = host_path(name);
  return path && unlink(path->c_str()) == 0;
}

bool sync_folder_of(std::string_view name) {
  const auto path = host_path(name);
  const int descriptor = path ? open_folder_of(*path) : -1;
  if (descriptor < 0) return errno == EACCES;  // one that may not be read is left to the host
  // The temporary HostFile owns the descriptor and closes it once the sync is done.
  return wrapped(".", std::make_unique<HostFile>(descriptor))->sync();
}

void copy_access(std::string_view from, std::string_view to) {
  const auto source = host_path(from);
  const auto target = host_path(to);
  struct stat status = {};
  if (!source || !target || stat(source->c_str(), &status) != 0) return;
  // O_NOFOLLOW makes this fail on a link, and O_NONBLOCK keeps a pipe from holding it up. After a
  // failure the calls below get -1 and change nothing.
  const int descriptor = open(target->c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  const HostFile file(descriptor);
  // An ordinary user may not give a file away, so the second try keeps the user as owner and asks
  // for the group alone.
  for (const uid_t owner : {status.st_uid, geteuid()}) {
    if (fchown(descriptor, owner, status.st_gid) == 0) break;
  }
  // ACCESSPERMS lets only the read, write and execute bits through, not set-user-ID, set-group-ID
  // or sticky.
  fchmod(descriptor, status.st_mode & ACCESSPERMS);

  const char* const acl_name = "system.posix_acl_access";
  std::array<char, 4096> acl{};
  const auto size = getxattr(source->c_str(), acl_name, acl.data(), acl.size());
  // The size is negative when there is no access list or it exceeds the buffer, and then none is
  // copied.
  if (size > 0) fsetxattr(descriptor, acl_name, acl.data(), to_size(size), 0);
}

bool rename_file(std::string_view from, std::string_view to) {
  const auto source = host_path(from);
  const auto target = host_path(to);
  return source && target && std::rename(source->c_str(), target->c_str()) == 0;
}

std::optional<std::string> read_file(std::string_view name, std::size_t limit) {
  const auto file = open_file(name, Open::read);
  const auto size = file ? file->size() : std::nullopt;
  if (!size) return std::nullopt;
  // The buffer is as large as the file or the limit, whichever is less. If the file shrinks from
  // 100 bytes to 60 before it is read, the resize below leaves 60.
  std::string bytes(std::min(to_size(*size), limit), '\0');
  const auto count = file->read_at(0, bytes);
  if (!count) return std::nullopt;
  bytes.resize(*count);
  return bytes;
}

bool write_file(std::string_view name, std::string_view bytes) {
  const auto file = open_file(name, Open::overwrite);
  // Opening has already emptied the file, so after a failure its old contents are gone. close()
  // counts as well, since some errors show only there.
  return file && file->write(bytes) && file->close();
}

std::error_code last_error() { return {errno, std::generic_category()}; }

void set_file_wrapper(FileWrapper wrapper) { file_wrapper = std::move(wrapper); }

}  // namespace tarvo::platform
