// A running child process.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarvo::platform {

struct ChildSetup {
  int input = -1;  // the child's standard descriptors; -1 leaves ours
  int output = -1;
  bool quiet = false;  // what it writes anywhere else is dropped, and it speaks plain English
};

// The child's process number. It starts with default signal handling.
std::optional<int> start_child(const std::string& path, const std::vector<std::string>& arguments,
                               const ChildSetup& setup = {});

inline constexpr int signal_exit_base = 128;

// The child's exit code, or signal_exit_base plus the signal that ended it. The terminal's Ctrl-C
// is the child's business alone. Any other ending signal is passed on, and acts here once the child
// has gone.
int wait_for_child(int child);

// The same for a child that has no terminal. Should it hang, the user can have it ended with Esc.
int wait_for_quiet_child(int child);

// Kills the child, and gives what wait_for_child() does.
int end_child(int child);

// Returns only when it has failed.
void become(const std::string& path);

}  // namespace tarvo::platform
