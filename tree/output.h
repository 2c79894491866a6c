// Showing and printing the listing file.
#pragma once

#include "tree/run.h"

namespace tarvo::tree {

// Page by page. Esc at a page prompt leaves the escape flag set, which ends the program.
void display_tree(const Run& run);

void print_tree(const Run& run);

}  // namespace tarvo::tree
