// Drives, the printer port and the clock. A drive is named by the first character of a text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo::menus {

bool drive_valid(std::string_view drive);
// For a drive that does not exist, the figure of the current one.
std::int64_t drive_free_bytes(std::string_view drive);
// For a letter that is no drive, a sentence that says so; for anything else, nothing.
std::optional<std::string> volume_label(std::string_view drive);

// Port 1 is LPT1, the only one there is.
bool printer_ready(int port);

std::string date_text();  // MM-DD-YYYY
std::string time_text();  // HH:MM:SS

}  // namespace tarvo::menus
