// The console on a real terminal.
#pragma once

#include "platform/console.h"

namespace tarvo::platform {

// Ends the program with one line and exit code 1 when there is no terminal that will do.
Console& open_terminal();

}  // namespace tarvo::platform
