/*
 * Lays out names in columns of twelve, sizes a window around them and lets the user pick one by
 * index. The constructor cuts and places the names before it opens the window, because the width
 * depends on them. The caller's KeyWindowMemory carries the last choice over to the next window.
 */
#include "runtime/key_window.h"

#include "runtime/draw.h"
#include "runtime/text.h"

namespace tarvo {
namespace {

constexpr int names_per_column = 12;
constexpr int crowd = 20;
constexpr int key_topic = 2;

int longest(const std::vector<std::string>& names) {
  int width = 0;
  for (const std::string& name : names) width = std::max(width, length(name));
  return width;
}

// Whether any name had to be cut.
bool cut_long_names(std::vector<std::string>& names) {
  constexpr int longest_uncut = 12;
  constexpr int cut_length = 10;
  const bool any = longest(names) > longest_uncut;
  for (std::string& name : names) {
    if (length(name) > longest_uncut) name.resize(cut_length);
  }
  return any;
}

}  // namespace

KeyWindow::KeyWindow(std::string_view title, std::vector<std::string> names, int crowded_width,
                     KeyWindowMemory& memory)
    : names_(std::move(names)), memory_(memory) {
  const int count = length(names_);
  const bool crowded = count > crowd;
  // The names are cut only when crowded. With 25 names, some of them cut, and a crowded width of
  // 12, the pitch is 13 and the columns start at 2, 15 and 28.
  const int pitch = (crowded && cut_long_names(names_) ? crowded_width : longest(names_)) + 1;
  for (int i = 0; i < count; ++i) {
    // The items view the strings in names_, which must not change from here on.
    items_.push_back(
        {4 + i % names_per_column, 2 + pitch * (i / names_per_column), names_[to_size(i)]});
  }

  const int columns = (count + names_per_column - 1) / names_per_column;
  const int width =
      std::max(columns * (crowded ? crowded_width + 1 : pitch) + 1, length(title) + 2);
  const int rows = std::min(count, names_per_column) + 4;
  window_.emplace(6, screen_cols / 2 - width / 2, rows, width, memory_.pos);
  box_window(box_style, ATTR_BRIGHT);
  print_centered(2, 2, ATTR_REVERSE, width - 2, title);
  draw_hline(3, 1, ATTR_BRIGHT, width);
}

std::optional<int> KeyWindow::pick() {
  // An index left over from a longer list is brought back to the first name by draw_menu().
  const auto chosen = pick_menu({items_}, memory_.last, key_topic);
  memory_.last = chosen.value_or(0);
  return chosen;
}

}  // namespace tarvo
