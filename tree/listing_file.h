// Making the listing file.
#pragma once

#include "tree/run.h"

namespace tarvo::tree {

// Has tvod list the source drive into a temporary file, and copies that under a heading and with
// page breaks into the listing. False, after a message, when a step has failed.
[[nodiscard]] bool compile_tree(Run& run);

}  // namespace tarvo::tree
