/*
 * Runs one log's maintenance from start to exit. The form is drawn first, then covered by a splash
 * window while the log opens; when that window goes, the menu works on the form beneath. One
 * Operations object serves the menu until it ends, and only then is the log closed.
 */
#include "maint/maint.h"

#include <cstdlib>

#include "logs/startup.h"
#include "maint/form.h"
#include "maint/operations.h"
#include "runtime/draw.h"
#include "runtime/exit.h"
#include "runtime/pick_menu.h"

namespace tarvo::maint {
namespace {

// Must keep the order of main_menu_items, since the picked position is used directly as an Item.
enum Item { add_item, inquire_item, change_item, delete_item, exit_item };

constexpr menu_item main_menu_items[] = {
    {23, 23, "Add"}, {23, 28, "Inquire"}, {23, 37, "Change"}, {23, 45, "Delete"}, {23, 53, "eXit"}};
constexpr int main_menu_topic = 25;

void show_splash(const FormDescription& form) {
  show_banner(form.screen_title);
  const auto& [at, message] = form.opening_message;
  print_at(at.row, at.col, ATTR_BLINK_BRIGHT, message);
  show_screen_now();
}

// Opens the log under the title box. A failure has been shown.
std::optional<int> open_log(const FormDescription& form) {
  const ScopedWindow splash(1, 1, window_rows, screen_cols);
  show_splash(form);
  const int log_fd = open_log_file(form.layout, OpenMode::update);
  if (log_fd >= 0) return log_fd;
  // open_log_file may have told the user already, and a second message would only repeat it.
  if (!open_failure_shown()) screen_error(log_fd);
  return std::nullopt;
}

void main_menu(Operations operations) {
  for (int item = add_item; item != exit_item;) {
    // The last item goes back in as the starting choice, and leaving the menu without a choice
    // counts as eXit.
    item = pick_menu({main_menu_items}, item, main_menu_topic).value_or(exit_item);
    switch (item) {
      case add_item: operations.add_records(); break;
      case inquire_item: operations.inquire_records(); break;
      case change_item: operations.change_records(); break;
      case delete_item: operations.delete_records(); break;
      default: break;
    }
  }
}

// screen_error is true when there was an error to show, so the result is turned round.
bool close_log(int log_fd) { return !screen_error(CLOSE_FILE8(log_fd)); }

}  // namespace

void log_main(const FormDescription& form) {
  start_log_program(form.help_file);
  if (!maintain_log(form)) ABORT8("", "", EXIT_FAILURE);
  exit_program("", "");
}

bool maintain_log(const FormDescription& form) {
  draw_form(form);
  clear_fields(form);
  const auto log_fd = open_log(form);
  if (!log_fd) return false;
  main_menu(Operations(form, *log_fd));
  return close_log(*log_fd);
}

}  // namespace tarvo::maint
