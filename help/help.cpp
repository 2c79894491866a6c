/*
 * Shows numbered help topics and lets the user change them from an options menu. set_helpname
 * stores the base name and hooks in field_help, which hands that name to show_help. show_help
 * opens the topic, browses it until Esc and closes it again. F2 leads from browsing to the menu,
 * whose choices work on the same topic and window. Until a name is set, field_help does nothing.
 */
#include "help/help.h"

#include "help/help_editor.h"
#include "help/help_setup.h"
#include "help/help_window.h"
#include "runtime/draw.h"
#include "runtime/exit.h"
#include "runtime/keys.h"
#include "runtime/pick_menu.h"

namespace tarvo {
namespace {

enum Option { resize_option, move_option, edit_option, setup_option, save_option };

constexpr menu_item help_options_items[] = {{2, 2, "Resize Window"},
                                            {3, 2, "Move Window  "},
                                            {4, 2, "Edit Text    "},
                                            {5, 2, "Change Setup "},
                                            {6, 2, "Save Setup   "}};

std::string help_name;
bool showing_help = false;

std::string base_of(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

// Change Setup runs over the menu; for the other options the menu makes way.
std::optional<int> pick_option(help_hdr& header, int start) {
  // The limits hold the 7 by 15 menu within row 23 and column 79: for a header at row 20, 17 + 7 -
  // 1 is 23.
  const ScopedWindow window(std::min(header.row + 1, 17), std::min(header.col + 2, 65), 7, 15);
  box_window(single_line, ATTR_BRIGHT);
  for (;; start = save_option) {
    const auto option = pick_menu({help_options_items, ATTR_BRIGHT}, start, 0);
    if (option != setup_option) return option;
    help_setup(header);
  }
}

void help_options(HelpTopic& topic, HelpWindow& window) {
  help_hdr& header = topic.entry().header;
  auto option = pick_option(header, edit_option);
  while (option == resize_option || option == move_option) {
    const bool resizing = option == resize_option;
    if (resizing) {
      window.resize_help();
    } else {
      window.move_help();
    }
    option = pick_option(header, resizing ? move_option : resize_option);
  }
  // Leaving the menu without a choice gives an empty option, which equals none of these.
  if (option == edit_option) edit_help(topic);
  if (option == save_option) topic.save_setup();
}

void browse_help(HelpTopic& topic) {
  HelpWindow window(topic.entry());
  window.show_help_page();
  for (;;) {
    show_keys("^Arrows^,^PgUp^,^PgDn^ Scroll text   ^F2^ Options   ^Esc^ Exit");
    const int key = get_key();
    if (key == KESC) return;
    if (key == KF2) {
      help_options(topic, window);
      window.draw_frame();
    }
    // After the menu the text or the setup may be new, so the page is drawn although F2 scrolls
    // nothing.
    if (key == KF2 || window.scroll(key)) window.show_help_page(window.shows_last_page());
  }
}

}  // namespace

void set_helpname(std::string_view file_name) {
  help_name = base_of(file_name);
  set_help_hook(field_help);
  set_exit_hook(recfile_closeall);
}

void field_help(int topic) {
  if (help_name.empty() || showing_help) return;
  const ScopedCursor cursor(CursorType::hidden);
  showing_help = true;
  show_help(help_name, topic);
  showing_help = false;
}

bool show_help(std::string_view name, int topic) {
  HelpTopic shown(base_of(name), topic);
  // Topic 0 is refused before a file is opened, since record 0 of the index is no topic.
  if (topic <= 0 || !shown.open()) return false;
  browse_help(shown);
  shown.close();
  return true;
}

}  // namespace tarvo
