/*
 * Serves a menu given as a table: each pass draws the screen, lets one item be chosen and carries
 * out its action. shell_main() leaves the repeating to menu_main(), so a pass simply returns when
 * it is done. An item for a log opens a second menu, whose programs come from that same item.
 */
#include "menus/shell.h"

#include <vector>

#include "platform/bytes.h"

namespace tarvo::menus {
namespace {

constexpr HelpLine menu_keys_help[] = {
    {14, "~25 Or Tab To Move To The Next Item."},
    {15, "~24 Or Shift-Tab To Move To Previous Item."},
    {17, "Press Home To Move To First Item."},
    {18, "Press End To Move To Last Item."},
};

void log_submenu(const LogPrograms& chosen_log, Colours mono_bar) {
  constexpr std::string_view items[] = {" &Maintain Log   ", " &Log Listings   ",
                                        " &Go To Main Menu"};
  write_line({15, 3}, chosen_log.name);
  switch (choose({16, 2}, items, mono_bar)) {
    case 1: start_program(chosen_log.maintenance); break;
    case 2: start_program(chosen_log.listing); break;
    // The third item needs no action, as the next pass draws the main menu again.
    default: break;
  }
}

void run_pass(const ShellMenu& menu) {
  draw_header("TARVO  (Thorough Records Assistant)", menu.title_label, true);
  help_box(12, menu_keys_help);
  std::vector<std::string_view> texts;
  for (const ShellItem& item : menu.items) texts.push_back(item.text);
  const int number = choose({3, 2}, texts, menu.mono_bar);
  // Leaving here on 0 also keeps the index below from going under the first item.
  if (number == 0) return;

  const ShellItem& item = menu.items[to_size(number - 1)];
  switch (item.action) {
    case Action::run: start_program(item.program); break;
    case Action::log_submenu: log_submenu(item.log, menu.mono_bar); break;
    case Action::overview: show_overview(); break;
    case Action::quit: exit_screen();
  }
}

}  // namespace

void shell_main(const ShellMenu& menu) {
  menu_main([&menu] { run_pass(menu); });
}

}  // namespace tarvo::menus
