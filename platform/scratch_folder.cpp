/*
 * Makes a uniquely named folder on construction and deletes the whole tree on destruction. A
 * failed creation leaves the path empty, and then nothing is deleted.
 */
#include "platform/scratch_folder.h"

#include <cstdlib>
#include <filesystem>

namespace tarvo::platform {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::error_code error;
  std::string pattern = fs::canonical(fs::temp_directory_path(error), error) / "tarvo-XXXXXX";
  if (!error && mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

}  // namespace tarvo::platform
