// The start that all eight log programs share.
#pragma once

#include <string_view>

namespace tarvo {

// Sets up the field editor, the help system and the colours, and opens the base window, which stays
// until the program ends.
void start_log_program(std::string_view help_file);

// Draws the title box and the notice line into the current window.
void show_banner(std::string_view title);

}  // namespace tarvo
