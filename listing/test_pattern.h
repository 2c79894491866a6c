// A page that shows where the first and the last line of a report fall on the paper.
#pragma once

#include "listing/report_output.h"

namespace tarvo::listing {

// Prints the pattern for as long as the user asks for it.
void paper_alignment(ReportOutput& output, int lines, int width);

}  // namespace tarvo::listing
