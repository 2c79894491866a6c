// A window that offers the names of a log's keys, in columns of twelve.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/pick_menu.h"
#include "runtime/window.h"

namespace tarvo {

// What a key window keeps from one opening to the next.
struct KeyWindowMemory {
  int last = 0;
  win_pos pos;
};

class KeyWindow {
 public:
  // Among more than twenty names the long ones are cut, and columns are `crowded_width` wide.
  KeyWindow(std::string_view title, std::vector<std::string> names, int crowded_width,
            KeyWindowMemory& memory);

  // Starts on the name chosen last; after Esc, that is the first.
  std::optional<int> pick();

 private:
  std::vector<std::string> names_;
  std::vector<menu_item> items_;
  KeyWindowMemory& memory_;
  std::optional<ScopedWindow> window_;
};

}  // namespace tarvo
