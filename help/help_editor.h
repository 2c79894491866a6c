// Editing a help text with an outside editor.
#pragma once

#include <string_view>

#include "help/help_pair.h"

namespace tarvo {

// While the name is empty, the user is asked for one.
void set_editor_name(std::string_view name);

// Lets the user edit the entry's text and stores the result. False when no editor ran.
bool edit_help(const HelpPair& pair, HelpEntry& entry);

}  // namespace tarvo
