// Text files, line by line.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace tarvo::menus {

// A file that could not be opened reads as empty and takes no writes. A failure of any step stays
// on record until the next opening, and each call that gives a bool gives false from then on.
class TextFile {
 public:
  TextFile() = default;
  ~TextFile() { static_cast<void>(close_text_file()); }
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // "r" reads; "r+" also writes, from the end; "w" and "+" start the file anew. The name is
  // expanded. Does nothing when the file is open already. These are files that a program names
  // itself, so a symbolic link under such a name is refused.
  bool open_text_file(std::string_view name, std::string_view mode);
  [[nodiscard]] bool close_text_file();
  bool failed() const { return failed_; }

  // Also at a Ctrl-Z.
  bool at_end_of_file();
  // Up to the next CR, in pieces of at most 126 characters.
  std::string read_text_line();
  void rewind_text_file();

  void write_text_line(bool line_end, std::string_view text);
  void write_literal(std::string_view text);
  // Brings what was written to the disk.
  [[nodiscard]] bool commit_text_file();

 private:
  std::string_view ahead();
  void flush();

  std::unique_ptr<platform::File> file_;
  bool writable_ = false;
  bool failed_ = false;
  std::int64_t position_ = 0;
  std::string unwritten_;  // ends at the position
  std::string read_ahead_;
  std::size_t consumed_ = 0;  // of read_ahead_, up to the position
};

void close_all_files();

}  // namespace tarvo::menus
