// Drive letters. TARVO_DRIVE_D names the folder that is D:, and C: is the current directory unless
// TARVO_DRIVE_C says otherwise. Each call gives nothing for a drive that does not exist.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarvo::platform {

inline constexpr char current_drive = 'C';

// The folder's real, absolute path.
std::optional<std::string> drive_folder(char letter);
std::optional<std::int64_t> drive_free_space(char letter);
// The folder's own name in upper case, at most 11 characters of code page 437.
std::optional<std::string> drive_label(char letter);

}  // namespace tarvo::platform
