/*
 * Asks for a key and then for the kind of match, and gives both together. The key list is skipped
 * when a single key is active. The last choice of each menu is kept between calls, and Esc sets it
 * back to the first item.
 */
#include "runtime/key_selection.h"

#include "runtime/draw.h"
#include "runtime/key_window.h"
#include "runtime/message.h"
#include "runtime/text.h"

namespace tarvo {
namespace {

constexpr int most_keys = 64;
constexpr int match_topic = 3;
// The order must be that of Match, because select_match() casts the index. The blanks give both
// bars the same length.
constexpr menu_item match_menu[] = {{4, 2, "Partial Key Match"}, {5, 2, "Exact Key Match  "}};

KeyWindowMemory key_memory;
int match_last = 0;
win_pos match_pos;

}  // namespace

std::optional<KeySelection> select_key(std::span<const key_choice> table) {
  std::vector<std::string> names;
  std::vector<int> numbers;
  for (int row = 0; row < length(table) && length(names) < most_keys; ++row) {
    if (!table[to_size(row)].active) continue;
    names.push_back(table[to_size(row)].name);
    // Inactive rows are skipped, so the index in the menu is not the row: with row 1 inactive,
    // item 0 stands for row 2.
    numbers.push_back(row + 1);
  }
  // An empty list must stop here, since pick_menu() would answer Enter with index 0 even without
  // items.
  if (names.empty()) {
    show_message("There Are No ACTIVE KEYED FIELDS For This Program");
    return std::nullopt;
  }
  if (names.size() == 1) {
    if (const auto match = select_match(8, 28)) return KeySelection{numbers.front(), *match};
    return std::nullopt;
  }

  constexpr int crowded_width = 12;
  KeyWindow window("   KEY SELECTIONS   ", std::move(names), crowded_width, key_memory);
  // Esc in the match menu comes back to the key list; Esc in the key list ends the search.
  while (const auto item = window.pick()) {
    if (const auto match = select_match(10, 30))
      return KeySelection{numbers[to_size(*item)], *match};
  }
  return std::nullopt;
}

std::optional<Match> select_match(int row, int col) {
  constexpr int width = 21;
  const ScopedWindow window(row, col, 6, width, match_pos);
  box_window(box_style, ATTR_BRIGHT);
  draw_hline(3, 1, ATTR_BRIGHT, width);
  print_at(2, 2, ATTR_REVERSE, " TYPE OF KEY MATCH ");
  const auto chosen = pick_menu({match_menu}, match_last, match_topic);
  match_last = chosen.value_or(0);
  if (!chosen) return std::nullopt;
  return static_cast<Match>(*chosen);
}

}  // namespace tarvo
