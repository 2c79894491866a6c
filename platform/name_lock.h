// Keeps the programs on this host from working on the same file at once.
//
// What is locked is the name in its folder, in whatever case. The file itself need not exist, and
// may be deleted or replaced meanwhile. The lock leaves nothing on the disk, and ends with the
// object or with the program, however that ends.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/file.h"

namespace tarvo::platform {

class NameLock {
 public:
  // Nothing when someone else has it.
  static std::optional<NameLock> take(std::string_view name);
  // For a lock that nobody keeps while waiting for the user.
  static NameLock wait_for(std::string_view name);

 private:
  explicit NameLock(std::unique_ptr<File> folder) : folder_(std::move(folder)) {}

  std::unique_ptr<File> folder_;
};

}  // namespace tarvo::platform
