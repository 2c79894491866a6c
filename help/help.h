// Context help: numbered topics, shown on F1 from the program's help files.
#pragma once

#include <string_view>

namespace tarvo {

// Names the program's help files, by all before the first point, and hooks help into the run-time.
void set_helpname(std::string_view file_name);

// What F1 does. There is no help about the help.
void field_help(int topic);

// Whether the topic was shown. Topic 0 is none.
bool show_help(std::string_view name, int topic);

}  // namespace tarvo
