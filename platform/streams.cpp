/*
 * Writes text to standard output and standard error through one function, which replaces control
 * and high bytes by visible glyphs when the descriptor is a terminal. Plain text, and whatever
 * goes to a file or a pipe, passes unchanged.
 */
#include "platform/streams.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/bytes.h"
#include "platform/codepage.h"
#include "platform/internal/host_file.h"
#include "platform/internal/tty.h"

namespace tarvo::platform {
namespace {

// Plain text is written without allocating: one of the messages is that memory has run out.
bool write_to_stream(int descriptor, std::string_view bytes) {
  const auto is_plain = [](char c) {
    return (c >= ' ' && c <= '~') || c == '\r' || c == '\n' || c == '\t';
  };
  if (isatty(descriptor) == 0 || std::ranges::all_of(bytes, is_plain)) {
    return write_fully(descriptor, bytes);
  }
  const bool utf8 = locale_is_utf8();
  std::string glyphs;
  for (const char c : bytes) {
    if (is_plain(c)) {
      glyphs += c;
    } else {
      glyphs += utf8 ? utf8_glyph(to_byte(c)) : std::string{ascii_glyph(to_byte(c))};
    }
  }
  return write_fully(descriptor, glyphs);
}

class StandardOutput final : public HostFile {
 public:
  // The base class gets a duplicate, so that closing this object leaves descriptor 1 open for
  // others. Writing still goes to descriptor 1, where isatty() is asked.
  StandardOutput() : HostFile(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0)) {}
  bool write(std::string_view bytes) override { return write_to_stream(STDOUT_FILENO, bytes); }
};

}  // namespace

std::unique_ptr<File> standard_output() { return std::make_unique<StandardOutput>(); }

void print_error(std::string_view text) { write_to_stream(STDERR_FILENO, text); }

bool is_interactive() { return tty::is_present(); }

}  // namespace tarvo::platform
