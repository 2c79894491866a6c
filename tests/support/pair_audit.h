// Reads a log's two files without the record manager's help, and checks them against each other.
#pragma once

#include <string>

namespace tarvo::test {

// Fails the test unless every tree is in order with true separators and zeroed slots, every key
// holds exactly the living records, and every place in both files is either in use or on a free
// list. Gives the number of records. Keys must be single integers or texts.
int audit_pair(const std::string& base);

}  // namespace tarvo::test
