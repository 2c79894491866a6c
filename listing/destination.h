// Asking where a report is to go.
#pragma once

#include <optional>
#include <string>

namespace tarvo::listing {

enum class Destination { screen, printer, disk };

// Nothing after Esc. A printer that is not ready, and stays so after a message, gives the screen.
std::optional<Destination> select_output(Destination start);

// A name in the current directory, in upper case and with an extension.
std::string output_file_name();

// Whether to try again after the output could not be opened.
bool ask_print_error();

}  // namespace tarvo::listing
