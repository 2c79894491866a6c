// A directory is a line with its whole path, then its files, then its subdirectories:
//
// C:\LETTERS\                          03-15-91 14:05            <DIR>
//   BANK.TXT                           03-15-91 14:05            1234      2
//
// A name too long for its column runs on over whole lines, and its figures follow it.

#include <cstdlib>

#include "companions/companions.h"
#include "companions/notice.h"
#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/directory.h"
#include "platform/drives.h"
#include "platform/names.h"
#include "platform/streams.h"
#include "platform/writer.h"

namespace tarvo::companions {
namespace {

using platform::Directory;
using platform::DirectoryEntry;
using Kind = DirectoryEntry::Kind;

constexpr std::string_view self = "tvod";
constexpr std::size_t line_width = 80;
// Figures start after 37 columns. The date takes 14, which leaves 29 of the 80 for the sizes.
constexpr std::size_t name_width = 36;

// What is not printable ASCII becomes its number in braces: {E9} for é, {xFF} for a stray byte.
std::string printable(std::string_view name) {
  std::string text;
  while (!name.empty()) {
    // Kept beforehand, because take_utf8 takes what it reads off the front of the name.
    const unsigned first_byte = to_byte(name.front());
    const auto character = platform::take_utf8(name);
    if (!character) {
      text += formatted("{x%02X}", first_byte);
    } else if (*character < ' ' || *character > '~') {
      text += formatted("{%02X}", static_cast<unsigned>(*character));
    } else {
      text += static_cast<char>(*character);
    }
  }
  return text;
}

// Names that differ only in case fall back to their bytes, so A.TXT comes before a.txt and the
// order does not depend on how the directory was read.
bool comes_before(const DirectoryEntry& a, const DirectoryEntry& b) {
  const auto key = [](char c) { return to_byte(to_upper(c)); };
  if (equal_ignoring_case(a.name, b.name)) return a.name < b.name;
  return std::ranges::lexicographical_compare(a.name, b.name, {}, key, key);
}

// Writes a directory and then, by recursion, those below it. Path and figures come down from the
// parent, which has already read the entry.
class Lister {
 public:
  explicit Lister(platform::Writer& output) : output_(output) {}

  // Whether the directory could be read.
  bool list(std::optional<Directory> directory, const std::string& path,
            const std::string& figures) {
    auto entries = directory ? directory->entries() : std::nullopt;
    // Written even when the entries could not be read, so that the notice stands under the path it
    // is about.
    write_line(path, figures);
    if (!entries) {
      output_.write("  (this directory cannot be read)\r\n");
      return false;
    }
    std::ranges::sort(*entries, comes_before);
    // The first of two passes over the sorted entries. Links are listed here with the files and
    // are not entered, so a link to a parent cannot make the recursion endless.
    for (const DirectoryEntry& entry : *entries) {
      if (entry.kind != Kind::directory)
        write_line("  " + printable(entry.name), figures_of(entry));
    }
    for (const DirectoryEntry& entry : *entries) {
      if (entry.kind != Kind::directory || output_.failed()) continue;
      // The child is opened by its real name, and the printable form serves for the path alone.
      // The result is dropped: an unreadable subdirectory is noted in the listing and does not
      // stop the rest.
      list(directory->open_child(entry.name), path + printable(entry.name) + '\\',
           figures_of(entry));
    }
    return true;
  }

 private:
  static std::string figures_of(const DirectoryEntry& entry) {
    if (entry.kind == Kind::unknown) return "(cannot be read)";
    const platform::DateTime time = platform::local_time(entry.modified);
    // The remainder keeps two digits, 91 for 1991, and abs drops the sign that a year below zero
    // would bring.
    const std::string when = formatted("%02d-%02d-%02d %02d:%02d", time.month, time.day,
                                       std::abs(time.year % 100), time.hour, time.minute);
    if (entry.kind != Kind::file) {
      // 17 columns, the same as the blank and 16 digits of a size, so the marks end where the
      // sizes do.
      return when + formatted("%17s", entry.kind == Kind::link ? "<LINK>" : "<DIR>");
    }
    const long long bytes = entry.size;
    // Rounds up: 1234 bytes are 1 and a remainder, so 2, while 1024 give 1 and 0 give 0. Adding
    // 1023 before dividing could overflow.
    const long long kbytes = bytes / 1024 + (bytes % 1024 != 0 ? 1 : 0);
    constexpr long long most_kbytes = 99'999'999'999;  // any more would not fit on the line
    // The largest count has 11 digits: 1 + 16 + 1 + 11 = 29 columns, which just fills the line.
    // Above it the byte count stands alone.
    return when + formatted(kbytes <= most_kbytes ? " %16lld %6lld" : " %16lld", bytes, kbytes);
  }

  void write_line(std::string name, std::string_view figures) {
    // A name of 100 characters gives one line of 80, and the other 20 follow after four blanks, 24
    // in all, with the figures beside them. One of 37 to 80 characters gets a line to itself, and
    // its figures go below.
    while (name.size() > name_width) {
      output_.write(name.substr(0, line_width) + "\r\n");
      name.replace(0, line_width, "    ");
    }
    // One column more than the longest name, so that a blank parts the two. The root has no
    // figures and gets no trailing blanks.
    if (!figures.empty()) name.resize(name_width + 1, ' ');
    output_.write(name.append(figures).append("\r\n"));
  }

  platform::Writer& output_;
};

}  // namespace

int tree_lister(const platform::Arguments& arguments) {
  const std::string drive =
      arguments.empty() ? std::string{platform::current_drive, ':'} : upcase(arguments.front());
  // The length is tested first, so has_drive sees just a text of two characters, such as "C:".
  if (arguments.size() > 1 || drive.size() != 2 || !platform::has_drive(drive)) {
    return complain(self, "usage: tvod [X:]");
  }
  const auto folder = platform::drive_folder(drive.front());
  if (!folder) return complain(self, "there is no drive " + drive);

  platform::Writer output(platform::standard_output());
  const bool readable = Lister(output).list(Directory::open(*folder), drive + '\\', "");
  // Closed before the result is judged, as writing may fail this late. That failure is reported
  // ahead of an unreadable drive.
  if (!output.close()) return complain(self, "cannot write the listing");
  return readable ? EXIT_SUCCESS : complain(self, "cannot read drive " + drive);
}

}  // namespace tarvo::companions
