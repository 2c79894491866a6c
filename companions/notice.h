// How a companion speaks to the user.
#pragma once

#include <string_view>

namespace tarvo::companions {

// Writes "PROGRAM: TEXT" on standard error, and gives the exit code for it.
int complain(std::string_view program, std::string_view text);

// The same, with the reason why the last call on a file or a program failed.
int complain_of_error(std::string_view program, std::string_view text);

// On a terminal, waits for Enter: whoever started the companion is about to repaint the screen.
void wait_for_reader();

}  // namespace tarvo::companions
