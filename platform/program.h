// Finding and starting other programs, always with an argument list and never through a shell.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::platform {

using Arguments = std::vector<std::string>;

// The host path of a program by its DOS name: NAME.COM, NAME.EXE, NAME itself or NAME.BAT, if the
// host may execute it. A name with a drive or a directory is looked for there; any other in the
// current directory, then along PATH, then beside the running program.
std::optional<std::string> find_program(std::string_view name);

// One of the host's own programs, found as its shell would find it.
std::optional<std::string> find_host_program(std::string_view name);

// Lends the program the terminal and waits. Gives its exit code, or nothing when it could not be
// started; last_error() then tells why.
std::optional<int> run(const std::string& path, const Arguments& arguments);

// The same, with the program's standard output handed to `consume` for as long as that gives true.
// A quiet program has no terminal and writes in English, and Esc ends one that hangs.
enum class Voice { normal, quiet };
std::optional<int> run_and_read(const std::string& path, const Arguments& arguments, Voice voice,
                                const std::function<bool(std::string_view)>& consume);

// The signal that an exit code from these stands for, as in "signal 9 (Killed)", if it is one.
std::optional<std::string> ending_signal(int exit_code);

// Puts another program in this one's place. Returns only when that has failed.
void replace_program(const std::string& path);

// Leaves the screen as it stands, and the terminal as it was found.
[[noreturn]] void end_program(int exit_code);

}  // namespace tarvo::platform
