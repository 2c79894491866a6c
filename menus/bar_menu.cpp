/*
 * Shows a list of items in a frame and lets the user pick one by key or mouse. The look and the
 * list are kept between calls: a caller sets the colours, clears the list, adds a title and then
 * the items, and calls bar_menu. That turns the list into visible items, each with its original
 * number, and a BarMenu draws them and reads input until one is chosen or Esc is pressed.
 */
#include "menus/bar_menu.h"

#include <optional>
#include <vector>

#include "menus/keyboard.h"
#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace tarvo::menus {
namespace {

namespace keys = platform::keys;

BarLook look;
std::vector<std::string> bar_list;

struct Item {
  int number = 0;
  std::string text;
  std::size_t hot = 0;  // npos, or beyond the text, when there is no hot letter

  std::string hot_letter() const { return hot < text.size() ? text.substr(hot, 1) : ""; }
};

// Starts at 1 to pass over the title. With "Add", "" and "E&xit" after it, the result is "Add" as
// number 1 and "Exit" as number 3, with "x" at position 1 as its hot letter.
std::vector<Item> shown_items() {
  std::vector<Item> items;
  for (int number = 1; number < length(bar_list); ++number) {
    Item item{number, bar_list[to_size(number)]};
    if (item.text.empty()) continue;
    if (!look.first_letter_is_hot) {
      item.hot = item.text.find('&');
      if (item.hot != std::string::npos) item.text.erase(item.hot, 1);
    }
    items.push_back(std::move(item));
  }
  return items;
}

class BarMenu {
 public:
  // The title has the row at `place`, the frame begins one row below, and the first item lies just
  // inside it. The width has to be found before the frame is drawn.
  BarMenu(Place place, std::vector<Item> items)
      : first_{place.row + 2, place.col + 1}, items_(std::move(items)) {
    for (const Item& item : items_) width_ = std::max(width_, length(item.text));
    draw_frame(look.style, {place.row + 1, place.col, width_ + 2, count() + 2}, look.frame);
  }

  // A choice is drawn once more before it is returned, so the menu left on the screen has its bar
  // on the chosen item. The escape flag is set anew on each input and stays readable after the
  // menu ends.
  int run() {
    for (bool chosen = false;;) {
      draw_items();
      if (chosen) return items_[to_size(current_)].number;
      const platform::Input input = platform::read_key_or_click();
      set_escape_flag(input == platform::Input(keys::escape));
      if (escape_flag()) return 0;
      chosen = std::visit([this](auto event) { return chooses(event); }, input);
    }
  }

 private:
  int count() const { return length(items_); }

  void draw_items() const {
    for (int i = 0; i < count(); ++i) {
      const Item& item = items_[to_size(i)];
      const Place place{first_.row + i, first_.col};
      const bool on_bar = i == current_;
      put_text(place, on_bar ? look.bar : look.frame, std::string(to_size(width_), ' '));
      put_text(place, on_bar ? look.bar : look.item, item.text);
      if (on_bar || item.hot_letter().empty()) continue;
      put_text({place.row, place.col + static_cast<int>(item.hot)}, look.hot_letter,
               item.hot_letter());
    }
  }

  bool chooses(platform::Click click) {
    // Adding 1 brings the click to the menu's own row count: with first_.row at 7, click.row 8
    // gives index 2.
    const int index = click.row + 1 - first_.row;
    const int offset = click.col + 1 - first_.col;
    if (index < 0 || index >= count() || offset < 0 || offset > width_) return false;
    current_ = index;
    return true;
  }

  bool chooses(platform::Key key) {
    switch (key_code(key)) {
      case key_code(keys::enter): return true;
      case key_code(keys::tab):
      case key_code(keys::right):
      case key_code(keys::down): current_ = (current_ + 1) % count(); return false;
      case key_code(keys::shift_tab):
      case key_code(keys::left):
      // Adding count() first keeps the remainder from going negative: with three items, up from 0
      // gives (0 + 3 - 1) % 3 = 2.
      case key_code(keys::up): current_ = (current_ + count() - 1) % count(); return false;
      case key_code(keys::home): current_ = 0; return false;
      case key_code(keys::end): current_ = count() - 1; return false;
      // The search comes first in the condition because it must move the bar even when a hot
      // letter does not select.
      default: return move_to_hot_letter(static_cast<char>(key.ch)) && look.hot_letter_selects;
    }
  }

  bool move_to_hot_letter(char letter) {
    // Begins after the bar and reaches the bar's own item last, so repeating a letter goes round
    // the items that share it.
    for (int step = 1; step <= count(); ++step) {
      const int index = (current_ + step) % count();
      if (equal_ignoring_case(items_[to_size(index)].hot_letter(), {&letter, 1})) {
        current_ = index;
        return true;
      }
    }
    return false;
  }

  const Place first_;
  const std::vector<Item> items_;
  int width_ = 0;
  int current_ = 0;
};

}  // namespace

void set_bar_colours(const BarLook& new_look) {
  look = new_look;
  set_shadow(look.shadow);
}

void clear_bar_list() { bar_list.clear(); }

void add_bar_item(std::string_view text) { bar_list.emplace_back(text); }

int bar_menu(Place place) {
  std::vector<Item> items = shown_items();
  // Past this point the list has a title for front() and the menu has an item to divide by. An
  // empty menu gives 0 like Esc, but leaves the escape flag as it was.
  if (items.empty()) return 0;
  const Place cursor = cursor_place();
  move_cursor(place);
  show_text(bar_list.front());
  move_cursor(cursor);

  platform::show_cursor(false);
  const int chosen = BarMenu(place, std::move(items)).run();
  platform::show_cursor(true);
  return chosen;
}

}  // namespace tarvo::menus
