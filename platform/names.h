// From a DOS file name to the host's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvo::platform {

// Whether the name begins with a letter and a colon.
bool has_drive(std::string_view name);

// The entry of a host folder that `name` means: the one spelt exactly so, else one that differs
// only in case, else the name as given.
std::string match_name(const std::string& folder, const std::string& name);

// The host path of a file, which need not exist. X:\NAME lies in that drive's folder, and gives
// nothing when there is no such drive or when ".." or a symbolic link would lead out of it.
std::optional<std::string> host_path(std::string_view name);

}  // namespace tarvo::platform
