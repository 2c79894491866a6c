// How a companion says that it has failed.
#pragma once

#include <string_view>

namespace tarvo::companions {

// Writes "PROGRAM: TEXT" on standard error, and gives the exit code for it.
int complain(std::string_view program, std::string_view text);

// The same, with the reason why the last call on a file or a program failed.
int complain_of_error(std::string_view program, std::string_view text);

}  // namespace tarvo::companions
