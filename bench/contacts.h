// Made-up contacts, and logs full of them.
#pragma once

#include <vector>

#include "logs/contacts.h"
#include "logs/record.h"

namespace tarvo::bench {

inline constexpr int standard_size = 100'000;

// Always the same for a number. The text keys repeat, and follow no order.
Record contact(int recno);
// The numbers from 1 to `count` in a fixed random order.
std::vector<int> shuffled(int count);

// Opens a new contact log in the current directory and adds so many contacts.
int filled_log(int count);
// Reads the whole log in the order of a key, and gives the number of records.
int walk(int fd, int key);

inline constexpr int recno_key = 1;
inline constexpr int last_name_key = 2;
inline constexpr int firm_key = 3;

// A measurement of something that did not work is no measurement.
void require(bool condition, const char* what);

}  // namespace tarvo::bench
