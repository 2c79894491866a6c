/*
 * Checks three ways of choosing from a list: a menu with bar and hot letters, the two-step choice
 * of key and match, and a window that sets many names in columns. Keys and expected screens are
 * queued before each call, which then runs through them. The menu and the window return an index
 * from 0, the key selection a key number from 1.
 */
#include "runtime/pick_menu.h"

#include "runtime/key_selection.h"
#include "runtime/key_window.h"
#include "tests/support/fixtures.h"

namespace tarvo::test {
namespace {

class PickMenu : public ScreenTest {
 protected:
  ScopedWindow base{1, 1, 24, 80};
};

TEST_F(PickMenu, ChoosesByBarOrHotLetter) {
  constexpr menu_item items[] = {
      {1, 1, "State"}, {1, 8, "Service"}, {1, 17, "eXit"}, {1, 23, " go"}};
  // A hot letter looks onward from the bar and wraps: "s" on Service goes to State. The bar wraps
  // too, so two steps on from item 3 give item 1. A start outside the list, -1 or 9, begins at the
  // first item.
  const std::tuple<int, const char*, std::optional<int>> cases[] = {
      {0, "x", 2},         {1, "s", 0},         {0, "G", 3},
      {0, "{Left}\r", 3},  {3, " {Down}\r", 1}, {2, "\t\r", 1},
      {-1, "e{End}\r", 3}, {9, "\r", 0},        {0, "{Esc}", std::nullopt}};
  for (const auto& [start, keys, chosen] : cases) {
    console.type(keys);
    EXPECT_EQ(pick_menu({items}, start, 0), chosen) << keys;
  }
  console.expect(1, 1, "State  SERVICE  eXit   Go").type("\r");
  pick_menu({items}, 1, 0);
}

TEST_F(PickMenu, KeySelectionSkipsInactiveKeysAndRemembersTheChoice) {
  const key_choice keys[] = {{"Number"}, {"Hidden", false}, {"Town"}};
  console.expect(6, 29, "┌────────────────────┐").expect(7, 30, "   KEY SELECTIONS   ");
  console.expect(10, 29, "│Town                │").type("t").expect(11, 31, " TYPE OF KEY MATCH ");
  // Escape in the match window goes back to the keys with Town still chosen; Enter then takes it
  // and "e" picks the exact match.
  console.type("{Esc}\re");
  const auto selection = select_key(keys);
  ASSERT_TRUE(selection);
  // Inactive keys still count in the numbering, so Town is 3 although it is the second one shown.
  EXPECT_EQ(selection->key, 3);
  EXPECT_EQ(selection->match, Match::exact);

  console.expect(10, 30, "TOWN").type("\r").expect(14, 31, "EXACT KEY MATCH").type("{Esc}{Esc}");
  EXPECT_FALSE(select_key(keys));
  // Town is now the only active key, and a single Enter is enough for the whole selection.
  console.type("\r");
  EXPECT_EQ(select_key(std::span(keys).last(2)).value().key, 2);
  console.expect_message("There Are No ACTIVE KEYED FIELDS For This Program");
  EXPECT_FALSE(select_key({}));
}

TEST_F(PickMenu, ManyKeysAreCutAndSetInColumns) {
  KeyWindowMemory memory;
  KeyWindow window("KEYS", std::vector<std::string>(25, "A rather long name"), 12, memory);
  console.expect(9, 20, "│A RATHER L   A rather l   A rather l  │").expect(21, 20, "└");
  // Up from the first name wraps to the last of the 25, index 24.
  console.type("{Up}\r");
  EXPECT_EQ(window.pick(), 24);
}

}  // namespace
}  // namespace tarvo::test
