/*
 * Looks up the TARVO_PRINTER setting anew on each call. If it is set, output is appended to that
 * file or device; if not, the spooler takes the job. The readiness test and the page mark follow
 * the same choice.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "platform/environment.h"
#include "platform/internal/host_file.h"
#include "platform/internal/spooler.h"

namespace tarvo::platform {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> printer_device() { return setting("TARVO_PRINTER"); }

bool can_be_written(const fs::path& path) {
  std::error_code error;
  if (fs::exists(path, error)) {
    return !fs::is_directory(path, error) && access(path.c_str(), W_OK) == 0;
  }
  // The file would be created, so its folder must allow writing and searching. absolute() gives a
  // bare name the current folder as its parent.
  const fs::path folder = fs::absolute(path, error).parent_path();
  return fs::is_directory(folder, error) && access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

bool printer_is_ready() {
  const auto device = printer_device();
  return device ? can_be_written(*device) : spooler_is_ready();
}

std::unique_ptr<File> open_printer() {
  const auto device = printer_device();
  return device ? open_host_file(*device, O_WRONLY | O_CREAT | O_APPEND) : open_spool_job();
}

std::string_view page_mark() { return printer_device() ? "" : "\f"; }

}  // namespace tarvo::platform
