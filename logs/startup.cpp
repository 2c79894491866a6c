#include "logs/startup.h"

#include "help/help.h"
#include "help/help_editor.h"
#include "runtime/dates.h"
#include "runtime/draw.h"
#include "runtime/exit.h"
#include "runtime/field_editor.h"

namespace tarvo {
namespace {

constexpr AttrTable log_colour_attrs = {0x00, 0x17, 0x4E, 0x1E, 0x9E, 0x1F, 0xCF, 0x4F,
                                        0x9F, 0x04, 0x0F, 0x0E, 0x1C, 0x70, 0x2E, 0xF4};
constexpr AttrTable log_mono_attrs = {0x00, 0x07, 0x70, 0x01, 0x87, 0x0F, 0xF0, 0x09,
                                      0x8F, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07};

}  // namespace

void start_log_program(std::string_view help_file) {
  watch_memory();
  set_insert_mode(false);
  set_helpname(help_file);
  set_editor_name("tvoe");
  open_window(1, 1, window_rows, screen_cols);
  load_attr_table(is_colour() ? log_colour_attrs : log_mono_attrs);
}

void show_banner(std::string_view title) {
  draw_box(1, 1, ATTR_BRIGHT, 5, screen_cols, double_line);
  print_at(2, 3, ATTR_BRIGHT, pic_date("", shown_date));
  print_at(2, 21, ATTR_BRIGHT, "T A R V O  -  Thorough Records Assistant");
  print_at(2, 74, ATTR_BRIGHT, pic_date("", "HH:NN"));
  print_at(4, 3, ATTR_BRIGHT, title);
  print_at(4, 35, ATTR_BRIGHT, "Version 2.0a");
  print_at(23, 18, ATTR_BRIGHT, "Contacts, Property, Vital Records And Guides");
}

}  // namespace tarvo
