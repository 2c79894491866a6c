/*
 * Reads and writes text files through two buffers around one position. Read-ahead starts at the
 * position and unwritten text ends there, so a refill first flushes, and a write declares the
 * read-ahead used up. Failures gather in one flag that only opening resets. Open files are also
 * listed in a set, through which close_all_files() reaches them.
 */
#include "menus/text_file.h"

#include <set>

#include "menus/text.h"
#include "platform/ascii.h"

namespace tarvo::menus {
namespace {

constexpr std::size_t longest_line = 126;
constexpr std::string_view crlf = "\r\n";
constexpr std::size_t batch = 16384;

// No pointer outlives its file, because the destructor closes it and closing takes it out.
std::set<TextFile*> open_files;

}  // namespace

bool TextFile::open_text_file(std::string_view name, std::string_view mode) {
  using platform::Open;
  if (file_) return !failed_;
  // Any mode but these two overwrites the file.
  const Open how = mode == "r" ? Open::read : mode == "r+" ? Open::update : Open::overwrite;
  file_ = platform::open_file(expand_text(Tildes::expanded, name), how, platform::Links::refused);
  const auto size = file_ ? file_->size() : std::nullopt;
  failed_ = !size;
  writable_ = how != Open::read;
  position_ = how == Open::update ? size.value_or(0) : 0;
  if (file_) open_files.insert(this);
  return !failed_;
}

bool TextFile::close_text_file() {
  flush();
  if (file_ && !file_->close()) failed_ = true;
  file_.reset();
  read_ahead_.clear();
  consumed_ = 0;
  open_files.erase(this);
  return !failed_;
}

// The bytes from the position on: a whole line with its end, unless the file ends first.
std::string_view TextFile::ahead() {
  // Refilling below 126 + 2 unread bytes keeps the buffer's end from cutting a line or its CR LF.
  if (file_ && read_ahead_.size() - consumed_ < longest_line + crlf.size()) {
    flush();
    read_ahead_.resize(batch);
    const auto count = file_->read_at(position_, read_ahead_);
    failed_ = failed_ || !count;
    read_ahead_.resize(count.value_or(0));
    consumed_ = 0;
  }
  return std::string_view(read_ahead_).substr(consumed_);
}

bool TextFile::at_end_of_file() {
  const std::string_view rest = ahead();
  // A Ctrl-Z counts only right at the position; inside a line it is read as text.
  return rest.empty() || rest.front() == ctrl_z;
}

std::string TextFile::read_text_line() {
  if (at_end_of_file()) return "";
  const std::string_view rest = ahead();
  std::string line(rest.substr(0, std::min(rest.find('\r'), longest_line)));
  const std::string_view after = rest.substr(line.size());
  // A line of 300 characters comes as 126, 126 and 48, and only the last piece uses up the CR LF.
  const std::size_t used = line.size() + (after.starts_with(crlf)   ? 2
                                          : after.starts_with('\r') ? 1
                                                                    : 0);
  consumed_ += used;
  position_ += static_cast<std::int64_t>(used);
  return line;
}

void TextFile::rewind_text_file() {
  // Must come before the position changes, since flush() works out its offset from it.
  flush();
  position_ = 0;
  consumed_ = read_ahead_.size();
}

void TextFile::write_text_line(bool line_end, std::string_view text) {
  write_literal(expand_text(Tildes::expanded, text));
  if (line_end) write_literal(crlf);
}

void TextFile::write_literal(std::string_view text) {
  if (!file_ || !writable_) {
    failed_ = true;
    return;
  }
  unwritten_ += text;
  position_ += std::ssize(text);
  consumed_ = read_ahead_.size();
  if (unwritten_.size() >= batch) flush();
}

bool TextFile::commit_text_file() {
  flush();
  failed_ = failed_ || !file_ || !file_->sync();
  return !failed_;
}

void TextFile::flush() {
  if (unwritten_.empty()) return;
  // Text of 20 bytes written at 100 moves the position to 120 and lands at 120 - 20. After an
  // earlier failure it is dropped.
  failed_ = failed_ || !file_->write_at(position_ - std::ssize(unwritten_), unwritten_);
  unwritten_.clear();
}

// Each closing removes its file from the set, so the loop takes the first one anew every time.
void close_all_files() {
  while (!open_files.empty()) static_cast<void>((*open_files.begin())->close_text_file());
}

}  // namespace tarvo::menus
