// The console on a real terminal.
#pragma once

#include "platform/console.h"

namespace tarvo::platform {

// Whether open_terminal() would succeed, and take the terminal from nobody else.
bool terminal_is_at_hand();

// Ends the program with one line and exit code 1 when there is no terminal that will do.
Console& open_terminal();

}  // namespace tarvo::platform
