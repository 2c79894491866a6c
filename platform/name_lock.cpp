#include "platform/name_lock.h"

#include <fcntl.h>
#include <poll.h>

#include <filesystem>

#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/internal/host_file.h"
#include "platform/names.h"

namespace tarvo::platform {
namespace {

// Each name has one byte of its folder to lock.
struct flock byte_of(const std::filesystem::path& path, short type) {
  constexpr off_t large_prime = 1'000'000'000'000'037;
  struct flock byte = {};
  byte.l_type = type;
  byte.l_len = 1;
  for (const char c : upcase(path.filename().string())) {
    byte.l_start = (byte.l_start * 256 + to_byte(c)) % large_prime;
  }
  return byte;
}

}  // namespace

// A folder takes shared locks only, so each comer sets one and then looks for anyone else's. Where
// there are no locks nobody can hold one, and work goes on as it would on DOS.
std::optional<NameLock> NameLock::take(std::string_view name) {
  const auto path = host_path(name);
  const int descriptor = path ? open_folder_of(*path) : -1;
  NameLock lock(std::make_unique<HostFile>(descriptor));
  if (!path) return lock;
  struct flock ours = byte_of(*path, F_RDLCK);
  struct flock theirs = byte_of(*path, F_WRLCK);
  const bool is_taken = fcntl(descriptor, F_OFD_SETLK, &ours) == 0 &&
                        fcntl(descriptor, F_OFD_GETLK, &theirs) == 0 && theirs.l_type != F_UNLCK;
  if (is_taken) return std::nullopt;
  return lock;
}

NameLock NameLock::wait_for(std::string_view name) {
  constexpr int pause_ms = 5;
  for (;;) {
    if (auto lock = take(name)) return *std::move(lock);
    poll(nullptr, 0, pause_ms);
  }
}

}  // namespace tarvo::platform
