// The screen on which a topic's frame, colours and tab size are chosen.
#pragma once

#include "help/help_header.h"

namespace tarvo {

void help_setup(help_hdr& header);

// Flips the header's flag and shows it in the setup window. No item of the screen leads here.
void toggle_yesno(help_hdr& header);

}  // namespace tarvo
