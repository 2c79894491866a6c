/*
 * Drives input_field and input_yesno with scripted keys, and checks the stored value, the text on
 * screen and the key that ended the input. Keys, expected screens and messages are queued on the
 * console first, because the editor consumes them while it runs. Tables cover the editing keys,
 * the texts that each field type takes or refuses, and the way a refused text is offered again.
 * Further tests cover type modifiers, help and messages over the bottom line, and the yes/no
 * field.
 */
#include "runtime/field_editor.h"

#include "runtime/draw.h"
#include "runtime/keys.h"
#include "tests/support/fixtures.h"

namespace tarvo::test {
namespace {

using namespace std::string_literals;

class FieldEditor : public ScreenTest {
 protected:
  // Insert mode outlasts a single field, so it is switched off for each test; typing then
  // overwrites.
  FieldEditor() { set_insert_mode(false); }

  // The value is a copy that input_field edits in place. Escape and Tab are passed as further keys
  // that may end the input.
  static std::string edit(std::string_view type, std::string value, int width = 5) {
    input_field(2, 3, ATTR_REVERSE, width, 9, type, value, {KESC, KTAB});
    return value;
  }

  ScopedWindow base{1, 1, 24, 80};
};

TEST_F(FieldEditor, EditingKeys) {
  // In the five-wide field, typing past the end keeps overwriting the last cell: "1234567" leaves
  // "12347". The bar wraps: Left from the start goes to the end, Right from the last letter to the
  // first. Up brings the old text back and Down clears it.
  const struct {
    const char *before, *keys, *after;
  } cases[] = {
      {"abc", "X", "Xbc"},
      {"", "1234567", "12347"},
      {"abc", "{Ins}XYZ{Ins}", "XYabc"},
      {"abc", "{End}\b", "ab"},
      {"abc", "\b", "bc"},
      {"abc", "{Right}{Del}{Del}X", "X"},
      {"abc", "{End}{Del}X", "abX"},
      {"abc", "{Left}X", "abcX"},
      {"abcde", "{Left}X", "abcdX"},
      {"abc", "{Right}{Right}{Right}X", "Xbc"},
      {"abc", "XY{Up}Z", "Zbc"},
      {"abc", "{Down}\b{Del}{Left}X{Home}Y", "Y"},
      {"", "1%{é}{F2}{PgUp}{Alt-x}2", "12"},
  };
  for (const auto& c : cases) {
    console.type(c.keys).type("\r");
    EXPECT_EQ(edit("AA", c.before), c.after) << c.keys;
  }
  EXPECT_EQ(console.bells, 1);  // the Z that did not fit
}

TEST_F(FieldEditor, AcceptsAndTidiesValidTexts) {
  // Numbers are tidied: a trailing minus moves to the front, and an empty integer becomes 0. An
  // empty "YN" field becomes N.
  const struct {
    const char *type, *typed, *stored;
  } cases[] = {{"A", "de Vere", "de Vere"},
               {"an", "a_1. b", "a_1. b"},
               {"I", " 12 ", "12"},
               {"I+", "+5", "+5"},
               {"I", "-32767", "-32767"},
               {"I", "", "0"},
               {"L", "2147483647", "2147483647"},
               {"F+", ".5", ".5"},
               {"F", "12.5-", "-12.5"},
               {"F-", "3-", "-3"},
               {"F", "+3-", "-3"},
               {"Y", "yes", "Y"},
               {"YN", "", "N"},
               {"X", "#?", "#?"}};
  for (const auto& c : cases) {
    console.type(c.typed).type("\r");
    EXPECT_EQ(edit(c.type, "", 12), c.stored) << c.type << ' ' << c.typed;
  }
}

TEST_F(FieldEditor, RefusesWithAMessageAndOffersTheTextAgain) {
  // The integer limits are the same on both sides of zero: -32767 is accepted above, -32768 is
  // refused here.
  const struct {
    const char *type, *typed, *message;
  } cases[] = {
      {"A", "a1", "The only characters accepted are A - Z, a - z"},
      {"AN", "a-b", "The only characters accepted are A - Z, a - z, 0 - 9, . "},
      {"Y", "", "The only characters accepted are Y, y, N, n"},
      {"I", "-32768", "Overflow ... Number Too Large"},
      {"L", "2147483648", "Overflow ... Number Too Large"},
      {"I+", "1x", "Valid Characters are 0 thru 9"},
      {"L", "1x", "Valid Characters are -, 0 thru 9"},
      {"I+", "-5", "Only a positive number accepted"},
      {"F-", "5", "Only a negative number accepted"},
      {"F", "1.2.3", "Unacceptable character in Real Number"},
      {"F", "x", "Unacceptable character in Real Number"},
      {"F", "-", "Unacceptable Real Number"},
      {"F", "-1-", "Invalid Real Number ... 2 minus signs"},
  };
  for (const auto& c : cases) {
    // Down clears "old" before the bad text is typed. After the message that same text must be
    // back with the cursor behind it, and Tab then leaves the stored value as it was.
    console.type("{Down}"s + c.typed + "\r").expect_message(c.message);
    console.expect(2, 3, c.typed + "_"s).type("\t");
    EXPECT_EQ(edit(c.type, "old", 12), "old");
    EXPECT_EQ(end_key(), KTAB);
  }
}

TEST_F(FieldEditor, ModifiersAndDefaults) {
  // A stored 0 is shown as an empty number field, yet leaving it with Escape keeps "0".
  console.expect(2, 3, "_____").type("{Esc}");
  EXPECT_EQ(edit("I", "0"), "0");
  // With the leading 0 the field starts empty, and Up returns to that empty text, not to "old".
  console.expect(2, 3, "_____").type("x{Up}{Esc}");
  EXPECT_EQ(edit("0AA", "old"), "");
  console.type("{Esc}");
  EXPECT_EQ(edit("YY", ""), "Y");
  // Under R the text shown ends at the first NUL. The result keeps its five bytes, filled with
  // NULs, so the old "yz" is gone.
  console.expect(2, 3, "ab___").type("X\r");
  EXPECT_EQ(edit("RAA", "ab\0yz"s), "Xb\0\0\0"s);
}

TEST_F(FieldEditor, ShowsOverTheKeyHelpLineAlsoAfterAMessageOrHelp) {
  // The hook receives the fifth argument of input_field, here 5, and covers the bottom line with
  // its own key help, which must make way for the old line again.
  set_help_hook([](int topic) {
    const ScopedWindow help(1, 1, 3, 10);
    show_keys("topic " + std::to_string(topic) + repeat(".", 60));
    get_key();
  });
  show_keys("Select:");
  refresh_screen();
  // The first Enter has "x" refused by the number field, the second dismisses the message.
  console.type("x").expect(24, 2, "Select: x_").type("\r\r").expect(24, 10, "x_");
  console.type("{F1}").expect(24, 2, "topic 5...").type(" ").expect(24, 10, "x_");
  console.then([this] { EXPECT_TRUE(console.cursor_visible()); }).type("7\r");
  std::string value;
  input_field(24, 10, ATTR_REVERSE, 2, 5, "I+", value);
  EXPECT_EQ(value, "7");
  // The hook would otherwise stay set for later tests.
  set_help_hook(nullptr);
}

TEST_F(FieldEditor, YesNoField) {
  // The field starts at yes. Space flips the answer and Enter takes it, while n or Y answers at
  // once and becomes the end key. Escape does nothing here, as Tab is the one extra end key
  // passed.
  const std::tuple<const char*, bool, int> cases[] = {{"x\r", true, KENTER},
                                                      {" \r", false, KENTER},
                                                      {"n", false, 'n'},
                                                      {" Y", true, 'Y'},
                                                      {"{Esc}\t", true, KTAB}};
  for (const auto& [keys, answer, last_key] : cases) {
    console.type(keys);
    EXPECT_EQ(input_yesno(1, 1, ATTR_REVERSE, 0, true, {KTAB}), answer) << keys;
    EXPECT_EQ(end_key(), last_key);
  }
}

}  // namespace
}  // namespace tarvo::test
