// Keys as the tests write them: characters stand for themselves, "\r" is Enter, "\t" Tab, "\b"
// Backspace, and the others are named in braces, as in "ab{Left}{F1}{Esc}".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvo::test {

// What an xterm sends for each of the keys.
std::vector<std::string> key_bytes(std::string_view keys);

std::string repeat(std::string_view text, int times);

}  // namespace tarvo::test
