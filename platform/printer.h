// PRN, which is LPT1: the file or device named by TARVO_PRINTER, else the system's default printer.
#pragma once

#include <memory>

#include "platform/file.h"

namespace tarvo::platform {

bool printer_is_ready();

// One print job, to be written with write(). Its close() tells whether the job was accepted.
std::unique_ptr<File> open_printer();

}  // namespace tarvo::platform
