// Standard output and standard error. On a terminal, every byte but CR, LF and Tab is shown as its
// glyph, so that no file and no name can send it a command.
#pragma once

#include <memory>
#include <string_view>

#include "platform/file.h"

namespace tarvo::platform {

std::unique_ptr<File> standard_output();
void print_error(std::string_view text);

// Whether a person is at standard input and output.
bool is_interactive();

}  // namespace tarvo::platform
