/*
 * Looks up environment variables, and reads the command line back from /proc so that it is
 * available without main() passing it on.
 */
#include "platform/environment.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/ascii.h"

namespace tarvo::platform {

std::optional<std::string> setting(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  return value;
}

std::optional<std::string> dos_variable(std::string_view name) {
  if (auto value = setting(name)) return value;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view assignment = *entry;
    const std::string_view variable = assignment.substr(0, assignment.find('='));
    // The first match in the environment's order settles it, even when its value is empty and so
    // counts as none.
    if (equal_ignoring_case(variable, name)) return setting(variable);
  }
  return std::nullopt;
}

std::vector<std::string> command_line() {
  std::error_code ignored;
  // This is the executable's real path, whatever name it was called by, or an empty word if the
  // link cannot be read.
  std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe", ignored)};
  // A null byte ends each argument here, so spaces and empty arguments survive.
  std::ifstream arguments("/proc/self/cmdline");
  std::string word;
  std::getline(arguments, word, '\0');  // the name it was called by
  while (std::getline(arguments, word, '\0')) words.push_back(word);
  return words;
}

}  // namespace tarvo::platform
