// Messages and questions on the bottom line.
#pragma once

#include <string_view>

namespace tarvo {

// Beeps and waits for Enter. The first 64 characters are shown.
void show_message(std::string_view text);

// Starts at NO, and cannot be left with Esc.
[[nodiscard]] bool ask_yes_no(int topic, std::string_view question);

}  // namespace tarvo
