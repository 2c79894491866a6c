// Editing a help text with an outside editor.
#pragma once

#include <string_view>

#include "help/help_topic.h"

namespace tarvo {

// While the name is empty, the user is asked for one.
void set_editor_name(std::string_view name);

// Lets the user edit the topic's text, and stores the result unless the editor has failed. False
// when no editor ran. All programs in a folder edit through one file, so only one can at a time.
bool edit_help(HelpTopic& topic);

}  // namespace tarvo
