// A framed, vertical menu with a bar, hot letters and the mouse.
#pragma once

#include <string_view>

#include "menus/screen.h"

namespace tarvo::menus {

struct BarLook {
  Colours item;
  Colours hot_letter;
  Colours bar;
  Colours frame;
  bool hot_letter_selects = true;    // else it only moves the bar
  bool first_letter_is_hot = false;  // else it is the one after "&", and the "&" is not shown
  FrameStyle style = FrameStyle::double_line;
  bool shadow = false;
};

void set_bar_colours(const BarLook& new_look);

// The first entry of the list is the menu's title. An empty item is not shown but keeps its number.
void clear_bar_list();
void add_bar_item(std::string_view text);

// Shows the title at `place` and the list's items below it. Gives the number of the chosen item,
// from 1, or 0 after Esc. The menu stays on the screen.
int bar_menu(Place place);

}  // namespace tarvo::menus
