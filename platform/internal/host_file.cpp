#include "platform/internal/host_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <utility>

#include "platform/bytes.h"
#include "platform/internal/patience.h"

namespace tarvo::platform {
namespace {

// `wait_for_room` is called whenever the descriptor takes no more, and gives whether to go on.
bool write_all(int descriptor, std::string_view bytes, auto wait_for_room) {
  while (!bytes.empty()) {
    const auto count = ::write(descriptor, bytes.data(), bytes.size());
    const bool is_full = count < 0 && (errno == EAGAIN || errno == EINTR);
    if (count <= 0 && !(is_full && wait_for_room())) return false;
    bytes.remove_prefix(to_size(count));
  }
  return true;
}

bool is_device(int descriptor) {
  struct stat status = {};
  return fstat(descriptor, &status) == 0 && S_ISCHR(status.st_mode);
}

// A driver accepts bytes before its device has them, and closing may cancel them. A USB printer has
// them all when it is ready for more, and a serial one when its queue is empty too.
bool wait_until_taken(int descriptor) {
  for (const Patience patience;;) {
    pollfd device{.fd = descriptor, .events = POLLOUT, .revents = 0};
    poll(&device, 1, 0);
    if ((device.revents & (POLLHUP | POLLERR)) != 0) return false;
    int queued = 0;
    if (isatty(descriptor) != 0) ioctl(descriptor, TIOCOUTQ, &queued);
    if (device.revents == POLLOUT && queued == 0) return true;
    if (!patience.wait()) return false;
  }
}

}  // namespace

HostFile::HostFile(int descriptor) : descriptor_(descriptor) {
  // A file size limit or a reader that has left must be a failed write, not the program's end.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

HostFile::~HostFile() {
  const int error = errno;  // someone may be about to ask why an earlier call failed
  if (descriptor_ >= 0) ::close(descriptor_);
  errno = error;
}

std::optional<std::size_t> HostFile::read_at(std::int64_t offset, std::span<char> buffer) {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const auto count = pread(descriptor_, &buffer[done], buffer.size() - done, offset);
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    done += to_size(count);
    offset += count;
  }
  return done;
}

bool HostFile::write_at(std::int64_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto count = pwrite(descriptor_, bytes.data(), bytes.size(), offset);
    if (count <= 0) return false;
    bytes.remove_prefix(to_size(count));
    offset += count;
  }
  return true;
}

bool HostFile::write(std::string_view bytes) {
  const bool accepted = write_all(descriptor_, bytes, [this, patience = Patience()] {
    return patience.wait(descriptor_, POLLOUT);
  });
  job_ = accepted ? Job::under_way : Job::failed;
  return accepted;
}

std::optional<std::int64_t> HostFile::size() {
  struct stat status = {};
  if (fstat(descriptor_, &status) != 0) return std::nullopt;
  return status.st_size;
}

bool HostFile::truncate(std::int64_t size) { return ftruncate(descriptor_, size) == 0; }

bool HostFile::sync() { return fsync(descriptor_) == 0 || errno == EINVAL; }

// On a file system without locks nobody can hold one, and work goes on as it would on DOS.
bool HostFile::lock() { return flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

bool HostFile::close() {
  bool whole = true;
  if (job_ != Job::none && is_device(descriptor_)) {
    whole = job_ == Job::under_way && wait_until_taken(descriptor_);
    if (!whole) tcflush(descriptor_, TCOFLUSH);  // or a serial line would hold up the closing
  }
  return ::close(std::exchange(descriptor_, -1)) == 0 && whole;
}

std::unique_ptr<File> open_host_file(const std::string& path, int flags) {
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (descriptor < 0) return nullptr;
  auto file = std::make_unique<HostFile>(descriptor);
  struct stat status = {};
  if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
    errno = EISDIR;
    return nullptr;
  }
  return file;
}

int open_folder_of(const std::string& path) {
  return open(std::filesystem::path(path).parent_path().c_str(),
              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool write_fully(int descriptor, std::string_view bytes) {
  return write_all(descriptor, bytes, [descriptor] {
    pollfd output{.fd = descriptor, .events = POLLOUT, .revents = 0};
    poll(&output, 1, -1);
    return true;
  });
}

}  // namespace tarvo::platform
