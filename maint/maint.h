// A log's maintenance program.
#pragma once

#include "maint/description.h"

namespace tarvo::maint {

// Ends with exit code 1 when the log could not be opened or closed.
[[noreturn]] void log_main(const FormDescription& form);

// The program up to its last step, in a base window that is already open. False after a failure.
[[nodiscard]] bool maintain_log(const FormDescription& form);

}  // namespace tarvo::maint
