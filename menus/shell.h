// A menu program: a table of items, and the logic that serves every such table.
#pragma once

#include <span>
#include <string_view>

#include "menus/frame.h"

namespace tarvo::menus {

// A log, as far as the menus know it.
struct LogPrograms {
  std::string_view name{};
  std::string_view maintenance{};
  std::string_view listing{};
};

enum class Action { run, log_submenu, overview, quit };

struct ShellItem {
  std::string_view text;  // the hot letter follows "&"
  Action action = Action::run;
  std::string_view program{};
  LogPrograms log{};
};

struct ShellMenu {
  std::string_view title_label;
  std::span<const ShellItem> items;
  Colours mono_bar = reverse_bar;
};

[[noreturn]] void shell_main(const ShellMenu& menu);

}  // namespace tarvo::menus
