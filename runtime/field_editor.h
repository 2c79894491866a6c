// The line editor behind every typed entry, and the YES/NO field.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tarvo {

using ExitKeys = std::initializer_list<int>;

// Edits `value` at a place in the current window; field_check.h explains `type`. Gives 0 once Enter
// has stored a valid text, or the exit key that left the value as it was. So does end_key().
int input_field(int row, int col, int attr, int width, int topic, std::string_view type,
                std::string& value, ExitKeys exit_keys = {});

// Gives the answer. end_key() tells which key ended the entry.
bool input_yesno(int row, int col, int attr, int topic, bool flag, ExitKeys exit_keys = {});

// Ins switches it too. It stays as it is from one field to the next.
void set_insert_mode(bool on);

}  // namespace tarvo
