/*
 * Lets the user's editor change a file that has CR LF line ends, by way of a copy with plain LF in
 * a scratch folder. The old text stays in memory until the new one is written, as the means to
 * undo a failed write. An editor that fails ends the job before the file is touched.
 */
#include <cstdlib>

#include "companions/companions.h"
#include "companions/notice.h"
#include "companions/user_tool.h"
#include "platform/file.h"
#include "platform/scratch_folder.h"

namespace tarvo::companions {
namespace {

constexpr std::string_view self = "tvoe";

std::string with_line_ends(std::string_view text, std::string_view line_end) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skips the CR of a pair, so "a\r\nb" and "a\nb" give the same result and no CR is doubled. A
    // CR by itself is kept.
    if (text.substr(i, 2) == "\r\n") ++i;
    result += text[i] == '\n' ? line_end : text.substr(i, 1);
  }
  return result;
}

// In place, so that the file keeps its permissions and links. A failure brings the old text back.
int replace_contents(const std::string& name, std::string_view old_text, std::string_view text) {
  const auto file = platform::open_file(name, platform::Open::update_or_create);
  const auto write = [&file](std::string_view bytes) {
    // Truncating comes last: a shorter text would otherwise leave the tail of the old one behind
    // it.
    return file && file->write_at(0, bytes) && file->truncate(std::ssize(bytes));
  };
  if (write(text)) return EXIT_SUCCESS;
  // Complains before the old text goes back, because that write could replace the error to be
  // reported.
  const int exit_code = complain_of_error(self, "cannot write " + name);
  write(old_text);
  return exit_code;
}

int edit(const std::string& name) {
  // A missing file counts as empty and can be created, while one that exists but cannot be read
  // stops the edit.
  const auto text = platform::file_exists(name) ? platform::read_file(name) : std::string();
  if (!text) return complain_of_error(self, "cannot read " + name);

  // The editor works on a copy, so that nothing it does before failing can touch the file.
  const platform::ScratchFolder folder;
  // "C:\LETTERS\BANK.TXT" gives BANK.TXT. Without a separator npos + 1 is 0, which keeps the whole
  // name.
  const std::string copy = folder.path() + '/' + name.substr(name.find_last_of(":\\/") + 1);
  if (folder.path().empty() || !platform::write_file(copy, with_line_ends(*text, "\n"))) {
    return complain_of_error(self, "cannot make a working copy of " + name);
  }
  if (!user_tool({"VISUAL", "EDITOR"}, {"nano", "vi"}).run_on(copy, self)) return EXIT_FAILURE;
  const auto edited = platform::read_file(copy);
  if (!edited) return complain_of_error(self, "cannot read the edited text");
  return replace_contents(name, *text, with_line_ends(*edited, "\r\n"));
}

}  // namespace

int editor(const platform::Arguments& arguments) {
  if (arguments.size() != 1) return complain(self, "usage: tvoe FILE");
  const int exit_code = edit(arguments.front());
  if (exit_code != EXIT_SUCCESS) wait_for_reader();
  return exit_code;
}

}  // namespace tarvo::companions
