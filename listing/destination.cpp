#include "listing/destination.h"

#include "platform/printer.h"
#include "runtime/draw.h"
#include "runtime/field_editor.h"
#include "runtime/keys.h"
#include "runtime/message.h"
#include "runtime/pick_menu.h"
#include "runtime/text.h"

namespace tarvo::listing {
namespace {

constexpr int output_topic = 4;
constexpr int file_name_topic = 5;
constexpr int print_error_topic = 7;

constexpr menu_item output_items[] = {{5, 3, "Screen  "}, {6, 3, "Printer "}, {7, 3, "Disk    "}};

std::optional<int> pick_output(Destination start) {
  constexpr int width = 12;
  const ScopedWindow window(8, 35, 9, width);
  box_window(box_style, ATTR_BRIGHT);
  print_at(2, 2, ATTR_REVERSE, "  OUTPUT  ");
  draw_hline(3, 1, ATTR_BRIGHT, width);
  return pick_menu({output_items}, static_cast<int>(start), output_topic);
}

bool reserved_name(std::string_view name) { return equal_ignoring_case(name, "CON"); }

}  // namespace

std::optional<Destination> select_output(Destination start) {
  const auto item = pick_output(start);
  if (!item) return std::nullopt;
  const auto destination = static_cast<Destination>(*item);
  if (destination != Destination::printer || platform::printer_is_ready()) return destination;
  show_message("Printer Not Ready - Please Check");
  return platform::printer_is_ready() ? Destination::printer : Destination::screen;
}

std::string output_file_name() {
  const ScopedWindow window(10, 7, 5, 66);
  box_window(box_style, ATTR_BRIGHT);
  print_at(3, 5, ATTR_BRIGHT, "Output File Name (Defaults to OUT.LST): ");
  std::string name;
  for (;;) {
    input_field(3, 48, ATTR_REVERSE, 8, file_name_topic, "0AN", name, {KESC});
    if (!reserved_name(name)) break;
    show_message("Reserved Word ... Please Re-enter");
  }
  if (name.empty()) return "OUT.LST";
  return upcase(name) + (name.find('.') == std::string::npos ? ".LST" : "");
}

bool ask_print_error() {
  return ask_yes_no(print_error_topic, "Printing Error ... Continue With Program ?");
}

}  // namespace tarvo::listing
