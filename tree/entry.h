// The three questions of a run: source drive, target drive and user ID.
#pragma once

#include <string>

#include "tree/run.h"

namespace tarvo::tree {

// The source screen shows whatever target drive `run` still holds.
void select_source_drive(Run& run);
void select_target_drive(Run& run);
void enter_user_id(Run& run);
// Writes tvouser.id. False, after a message, when that has failed.
[[nodiscard]] bool write_user_id(const Run& run);

// A figure that fits the drives panel: bytes if they do, else the smallest unit that does.
std::string free_space_text(std::int64_t bytes);

}  // namespace tarvo::tree
