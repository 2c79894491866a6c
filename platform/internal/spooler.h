// The system's default printer, through lp. It takes single sheets of Letter or A4.
#pragma once

#include <memory>

#include "platform/file.h"

namespace tarvo::platform {

bool spooler_is_ready();

// A form feed in the job begins a sheet. Null when there is no lp.
std::unique_ptr<File> open_spool_job();

}  // namespace tarvo::platform
