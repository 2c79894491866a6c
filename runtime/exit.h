// The ways in which a log program ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvo {

// Leaves the windows on the screen, writes the message below them on standard error, and ends with
// exit code 1.
[[noreturn]] void fatal(std::string_view message);

// From now on an allocation that fails says "Out of memory", waits for a key and ends the program
// with exit code 1.
void watch_memory();
// A block of zero bytes.
std::string get_mem(std::size_t n);

// The normal end: runs the exit hook, clears the screen and ends with `exit_code`. A `next` program
// takes this one's place instead; it is looked for in the directory that `variable` holds, if any.
[[noreturn]] void exit_program(std::string_view variable, std::string_view next, int exit_code = 0);

using ExitHook = void (*)();
void set_exit_hook(ExitHook hook);

}  // namespace tarvo
