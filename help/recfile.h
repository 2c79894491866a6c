// Files of fixed-length records, addressed by number. Misuse and a failed transfer are fatal.
#pragma once

#include <span>
#include <string_view>

#include "platform/file.h"

namespace tarvo {

inline constexpr int no_recfile = -1;

// 3 is another name for `existing`.
enum class RecfileMode { existing = 1, create_if_missing = 2 };

// A handle, or no_recfile. At most 16 files are open at a time.
[[nodiscard]] int recfile_open(std::string_view path, RecfileMode mode, int record_size);
// Both give the record size.
int recfile_read(int handle, int record, std::span<char> buffer);
int recfile_write(int handle, int record, std::string_view buffer);
// The file behind an open handle, for what is not a whole record and for failures that must not be
// fatal.
platform::File& recfile_file(int handle);
// Does nothing with a handle that is not open.
void recfile_close(int handle);
void recfile_closeall();

// Boxes that explain why a file cannot be had, and wait for Enter.
void file_in_use(std::string_view path);
void file_no_access(std::string_view path);

}  // namespace tarvo
