// What happens when memory runs out.
#pragma once

namespace tarvo::platform {

// From now on an allocation that fails gives the terminal back and calls `last_words`. The program
// then ends with the exit code that this gives.
void when_out_of_memory(int (*last_words)());

}  // namespace tarvo::platform
