// The pager or editor that the user prefers.
#pragma once

#include <initializer_list>
#include <optional>

#include "platform/program.h"

namespace tarvo::companions {

struct UserTool {
  std::string name;
  platform::Arguments options{};

  // Runs it on one file. A failure is reported in the name of `companion`.
  [[nodiscard]] bool run_on(const std::string& host_path, std::string_view companion) const;
};

// From the first of the variables that is set, else the first of the programs that there is. A
// variable holds a program and its options, parted by blanks that are not in quotes.
UserTool user_tool(std::initializer_list<const char*> variables,
                   std::initializer_list<const char*> programs);

}  // namespace tarvo::companions
