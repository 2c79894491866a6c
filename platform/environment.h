// What a program is told from outside: its environment and its command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::platform {

// The value of one of the host's variables. An empty value counts as none.
std::optional<std::string> setting(std::string_view name);

// The same with the name matched without regard to case, as on DOS. An exact match wins.
std::optional<std::string> dos_variable(std::string_view name);

// The running program's own path, then its arguments.
std::vector<std::string> command_line();

}  // namespace tarvo::platform
