/*
 * Finds the pager or editor to use and runs it on a file. The variables come before the listed
 * programs, and a variable's value is split into a name and options. Running puts the file's path
 * behind the options and turns the outcome into a complaint or success.
 */
#include "companions/user_tool.h"

#include <utility>

#include "companions/notice.h"
#include "platform/environment.h"

namespace tarvo::companions {
namespace {

std::vector<std::string> words_of(std::string_view command) {
  std::vector<std::string> words;
  bool in_word = false;
  char quote = 0;
  for (const char c : command) {
    if (quote == 0 && (c == ' ' || c == '\t')) {
      in_word = false;
      continue;
    }
    // A quote starts a word as well, so "" gives an empty one, and a"b c"d gives the single word
    // ab cd.
    if (!std::exchange(in_word, true)) words.emplace_back();
    if (quote == 0 && (c == '"' || c == '\'')) {
      quote = c;
    } else if (c == quote) {
      quote = 0;
    } else {
      words.back() += c;
    }
  }
  return words;
}

}  // namespace

bool UserTool::run_on(const std::string& host_path, std::string_view companion) const {
  platform::Arguments arguments = options;
  arguments.push_back(host_path);
  const auto path = platform::find_host_program(name);
  const auto exit_code = path ? platform::run(*path, arguments) : std::nullopt;
  if (!exit_code) {
    complain_of_error(companion, "cannot run " + name);
  } else if (*exit_code != 0) {
    complain(companion, name + " ended with exit code " + std::to_string(*exit_code));
  }
  // An empty exit code does not equal 0, so a program that never ran is a failure too.
  return exit_code == 0;
}

UserTool user_tool(std::initializer_list<const char*> variables,
                   std::initializer_list<const char*> programs) {
  for (const char* variable : variables) {
    const std::string command = platform::setting(variable).value_or("");
    // The whole value is tried first, so a path with blanks in it works without quotes.
    if (platform::find_host_program(command)) return {command};
    const auto words = words_of(command);
    // Not checked for existence: a wrong setting is reported by run_on and not passed over. An
    // unset or blank variable has no words, and the next one is tried.
    if (!words.empty()) return {words.front(), {words.begin() + 1, words.end()}};
  }
  for (const char* program : programs) {
    if (platform::find_host_program(program)) return {program};
  }
  // With none found, the last name is returned for run_on to complain about, so the list must not
  // be empty.
  return {*std::prev(programs.end())};
}

}  // namespace tarvo::companions
