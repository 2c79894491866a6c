// Asks by which key a search goes, and how it must match.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace tarvo {

struct key_choice {
  std::string name;
  bool active = true;
};

enum class Match { partial, exact };

struct KeySelection {
  int key = 0;  // the row of the table, from 1
  Match match = Match::partial;
};

// Both give nothing after Esc, and start where the user left them.
std::optional<KeySelection> select_key(std::span<const key_choice> table);
std::optional<Match> select_match(int row, int col);

}  // namespace tarvo
