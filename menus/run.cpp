/*
 * Starts a program and gives its exit code, either directly or through the command processor with
 * /C. The first word of the expanded line decides: it may be a command of the processor's own or
 * turn out to be a batch file, and otherwise the program is looked up and gets the rest of the
 * line split into words. Both ways meet in start(), which also reports a failure.
 */
#include "menus/run.h"

#include <algorithm>

#include "menus/screen.h"
#include "menus/text.h"
#include "platform/ascii.h"
#include "platform/environment.h"
#include "platform/names.h"
#include "platform/program.h"
#include "platform/screen.h"

namespace tarvo::menus {
namespace {

constexpr std::string_view internal_commands[] = {
    "break",  "cd",    "chdir", "cls",   "copy", "ctty",   "date", "del",
    "dir",    "erase", "md",    "mkdir", "path", "pause",  "rd",   "ren",
    "rename", "set",   "time",  "type",  "ver",  "verify", "xcopy"};

int start(const std::optional<std::string>& path, std::string_view name,
          const platform::Arguments& arguments) {
  // A program that was found but did not start gives no value and ends in the message below, like
  // one that was not found.
  if (const auto exit_code = path ? platform::run(*path, arguments) : std::nullopt)
    return *exit_code;
  if (!path && !platform::setting("PATH")) {
    show_literal("Path not found.");
    end_line();
  }
  show_literal("Unable to run ");
  show_literal(name);
  end_line();
  platform::show_screen();
  return 1;
}

int start_processor(const std::string& command) {
  const auto comspec = platform::setting("COMSPEC");
  return start(comspec ? platform::find_host_program(*comspec) : platform::find_program("tvocmd"),
               comspec.value_or("tvocmd"), {"/C", command});
}

bool is_for_processor(std::string_view name) {
  // A bare "C:" goes to the processor, but a longer name with a drive does not, even with a
  // backslash in it.
  if (platform::has_drive(name)) return name.size() == 2;
  return name.find('\\') != std::string_view::npos ||
         std::ranges::count(internal_commands, downcase(name)) > 0;
}

}  // namespace

int run_program(std::string_view command_line) {
  const std::string line = expand_text(Tildes::expanded, command_line);
  const std::string name = line.substr(0, line.find_first_of(" \t/."));
  if (is_for_processor(name)) return start_processor(line);
  const auto path = platform::find_program(name);
  if (path && upcase(*path).ends_with(".BAT")) return start_processor(line);
  // "prog/a b" gives "/a" and "b". Without arguments the search gives npos, which substr() would
  // answer with an exception, hence the limit.
  return start(path, name, split(line.substr(std::min(line.find_first_of(" \t/"), line.size()))));
}

int run_command(std::string_view command) {
  return start_processor(expand_text(Tildes::expanded, command));
}

void quit_program(int exit_code) { platform::end_program(exit_code); }

}  // namespace tarvo::menus
