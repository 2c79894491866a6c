// Files by their DOS names (see names.h), and the seam through which all their bytes pass.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace tarvo::platform {

// After a failure, last_error() tells why. A write that falls short is a failure.
class File {
 public:
  virtual ~File() = default;

  // The number of bytes read, which is less than asked for only at the end of the file.
  [[nodiscard]] virtual std::optional<std::size_t> read_at(std::int64_t offset,
                                                           std::span<char> buffer) = 0;
  [[nodiscard]] virtual bool write_at(std::int64_t offset, std::string_view bytes) = 0;
  // Writes after the bytes of the previous write(). This works on devices too; while one of them
  // stalls, the user can make it fail with Esc.
  [[nodiscard]] virtual bool write(std::string_view bytes) = 0;
  [[nodiscard]] virtual std::optional<std::int64_t> size() = 0;
  [[nodiscard]] virtual bool truncate(std::int64_t size) = 0;
  // Returns when what was written is on the disk.
  [[nodiscard]] virtual bool sync() = 0;
  // Takes the advisory lock until the file is closed. False when someone else has it.
  [[nodiscard]] virtual bool lock() = 0;
  // For a caller who needs to know that it worked; the destructor closes silently. Waits until a
  // device has taken all that write() gave it, and here too Esc makes it fail.
  [[nodiscard]] virtual bool close() = 0;
};

enum class Open {
  read,
  update,            // read and write a file that exists
  update_or_create,  // the same, making the file when it is missing
  create_new,        // fails when it exists
  overwrite,         // made or emptied
};

// Whether the name may be that of a symbolic link.
enum class Links { followed, refused };

// Null when the file cannot be opened.
std::unique_ptr<File> open_file(std::string_view name, Open mode, Links links = Links::followed);

bool file_exists(std::string_view name);
bool remove_file(std::string_view name);
// Returns when the entries of the folder that holds this file are on the disk.
[[nodiscard]] bool sync_folder_of(std::string_view name);
// Gives `to` the permissions of `from`, and its owner and group, as far as the host allows.
void copy_access(std::string_view from, std::string_view to);
// Replaces `to`, which keeps the spelling that it had.
[[nodiscard]] bool rename_file(std::string_view from, std::string_view to);

// A file's contents, or their first `limit` bytes.
std::optional<std::string> read_file(std::string_view name, std::size_t limit = SIZE_MAX);
[[nodiscard]] bool write_file(std::string_view name, std::string_view bytes);

std::error_code last_error();

// Lets a test put a file of its own in front of each one that is opened from now on.
using FileWrapper = std::function<std::unique_ptr<File>(std::string_view, std::unique_ptr<File>)>;
void set_file_wrapper(FileWrapper wrapper);

}  // namespace tarvo::platform
