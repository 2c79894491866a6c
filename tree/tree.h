// The directory tree utility.
#pragma once

#include "tree/run.h"

namespace tarvo::tree {

[[noreturn]] void tree_main();

// One pass: the menu, and the chosen action. `run` holds what the pass before has left.
void tree_menu(Run& run);

}  // namespace tarvo::tree
