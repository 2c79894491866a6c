// PRN, which is LPT1: the file or device named by TARVO_PRINTER, else the system's default printer.
#pragma once

#include <memory>

#include "platform/file.h"

namespace tarvo::platform {

bool printer_is_ready();

// One print job, to be written with write(). Its close() tells whether the job was accepted.
std::unique_ptr<File> open_printer();

// What to write where a page begins. A printer of single sheets must be told, whereas on continuous
// paper the empty lines before the page have done it all.
std::string_view page_mark();

}  // namespace tarvo::platform
