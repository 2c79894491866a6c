// A log's listing program.
#pragma once

#include "listing/description.h"

namespace tarvo::listing {

[[noreturn]] void list_main(const ReportDescription& description);

// The program up to its last step, in a base window that is already open.
void list_log(const ReportDescription& description);

}  // namespace tarvo::listing
