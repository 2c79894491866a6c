// Menus whose items stand anywhere in the current window.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/display.h"

namespace tarvo {

struct menu_item {
  int row = 0;
  int col = 0;
  std::string_view text;
};

struct Menu {
  std::span<const menu_item> items;
  int chosen_attr = ATTR_BRIGHT_UNDERLINE;
  int browse_attr = ATTR_REVERSE;
};

// The index of the item chosen with Enter or its hot letter; nothing after Esc. The menu stays
// drawn. Sets end_key().
std::optional<int> pick_menu(const Menu& menu, int start, int topic);

// Draws the menu with the bar on `current`, which wraps around at either end.
void draw_menu(const Menu& menu, int& current);

struct HotKey {
  char letter = 0;
  int position = 0;
};

// The first capital, digit or "!"; without one, the first character that is not white space.
HotKey hot_key(std::string_view text);

}  // namespace tarvo
