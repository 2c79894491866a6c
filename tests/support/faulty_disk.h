// A disk on which transfers fail when a test says so.
#pragma once

#include <functional>
#include <string_view>

namespace tarvo::test {

enum class Transfer { read, write, sync };

// Asked before every transfer on a file that is opened from now on. When it gives true the transfer
// fails, and a write does so after half of its bytes.
void set_disk_fault(std::function<bool(std::string_view name, Transfer transfer)> fails);

}  // namespace tarvo::test
