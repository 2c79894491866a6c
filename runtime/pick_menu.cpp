/*
 * Runs a menu: draw it, read a key, then move the bar or finish. pick_menu() lets the index step
 * one past either end, and draw_menu() wraps it on the next round, before it can be chosen.
 * end_key() is 0 after a choice and KESC after Esc.
 */
#include "runtime/pick_menu.h"

#include "runtime/draw.h"
#include "runtime/keys.h"
#include "runtime/text.h"

namespace tarvo {
namespace {

constexpr int hot_attr = ATTR_BRIGHT;

void draw_items(const Menu& menu, int current, int current_attr) {
  for (int i = 0; i < length(menu.items); ++i) {
    const menu_item& item = menu.items[to_size(i)];
    if (i == current) {
      print_at(item.row, item.col, current_attr, upcase(item.text));
    } else {
      const HotKey hot = hot_key(item.text);
      print_at(item.row, item.col, ATTR_BRIGHT, item.text);
      if (hot.letter != 0) put_cell(item.row, item.col + hot.position, hot_attr, hot.letter);
    }
  }
}

std::optional<int> item_with_hot_letter(const Menu& menu, int key) {
  // Leaves out the blank, which moves the bar, along with control codes and negative characters.
  if (key <= ' ') return std::nullopt;
  for (int i = 0; i < length(menu.items); ++i) {
    // Either case matches, and of several items with the same letter the first wins.
    if (hot_key(menu.items[to_size(i)].text).letter == to_upper(static_cast<char>(key))) return i;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> pick_menu(const Menu& menu, int start, int topic) {
  for (int current = start;;) {
    draw_menu(menu, current);
    show_keys("^F1^ Help  ^Arrows^ Select  ^Enter^ Accept  ^Esc^ Exit > SELECT ");
    const int key = get_key();
    // Hot letters are tried before the switch, so an item whose hot letter is "?" takes precedence
    // over help.
    if (const auto chosen = key == KENTER ? current : item_with_hot_letter(menu, key)) {
      draw_items(menu, *chosen, menu.chosen_attr);
      set_end_key(0);
      return chosen;
    }
    switch (key) {
      case KRIGHT:
      case KDOWN:
      case ' ': ++current; break;
      case KLEFT:
      case KUP:
      case KTAB: --current; break;
      case KF1:
      case '?': request_help(topic); break;
      case KESC: set_end_key(KESC); return std::nullopt;
      default: break;
    }
  }
}

void draw_menu(const Menu& menu, int& current) {
  // With three items, Up from 0 gives -1 and then 2, and Down from 2 gives 3 and then 0.
  if (current < 0) current = length(menu.items) - 1;
  if (current >= length(menu.items)) current = 0;
  draw_items(menu, current, menu.browse_attr);
}

// "save As" gives 'A' at 5 and "exit" gives 'E' at 0. A blank text gives letter 0, which
// draw_items() skips.
HotKey hot_key(std::string_view text) {
  auto place = text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!");
  if (place == std::string_view::npos) place = text.find_first_not_of(" \t\n\v\f\r");
  if (place == std::string_view::npos) return {};
  return {to_upper(text[place]), static_cast<int>(place)};
}

}  // namespace tarvo
