// Starting other programs and waiting for them.
//
// Both calls expand their text and give the program's exit code. When there is nothing to start
// they say so at the cursor and give 1.
#pragma once

#include <string_view>

namespace tarvo::menus {

// Starts the program itself. Batch files and DOS's own commands go to the command processor.
int run_program(std::string_view command_line);

// Hands the command to the processor that COMSPEC names, or else to tvocmd.
int run_command(std::string_view command);

[[noreturn]] void quit_program(int exit_code);

}  // namespace tarvo::menus
