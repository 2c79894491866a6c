/*
 * Runs a screen on which the keys pick one of four settings and Space steps it to its next value.
 * help_setup draws the menu and the samples before each key, and setting_steps leads from the
 * picked item to the function that changes the header. Changes go straight into the caller's
 * header, and Esc leaves without undoing them.
 */
#include "help/help_setup.h"

#include "runtime/draw.h"
#include "runtime/keys.h"
#include "runtime/pick_menu.h"

namespace tarvo {
namespace {

enum Item { style_item, box_attr_item, text_attr_item, tab_item };

constexpr menu_item help_setup_items[] = {{3, 3, "Style Of Box     "},
                                          {4, 3, "Attribute Of Box "},
                                          {7, 3, "Display Attribute"},
                                          {8, 3, "Tab Setting      "}};
constexpr int sample_col = 22;
constexpr int sample_width = 8;

void show_samples(const help_hdr& header, bool on_tab) {
  draw_box(2, sample_col, header.box_attr, 4, sample_width, header.style);
  print_at(7, sample_col, header.text_attr, "*");
  print_at(8, sample_col, on_tab ? ATTR_REVERSE : ATTR_BRIGHT, std::to_string(header.tab));
}

void next_box_style(help_hdr& header) { header.style = (header.style + 1) % box_count; }
void next_box_attr(help_hdr& header) { header.box_attr = (header.box_attr + 1) % attr_count; }
void next_text_attr(help_hdr& header) { header.text_attr = (header.text_attr + 1) % attr_count; }

void next_tab(help_hdr& header) {
  // Runs from 1 to 8: 4 becomes 5, and 8 becomes 8 % 8 + 1 = 1. It must not become 0, as the help
  // window divides by the tab size.
  header.tab = header.tab % largest_tab + 1;
  print_padded(8, sample_col, ATTR_REVERSE, sample_width, std::to_string(header.tab));
}

// Indexed by Item, so the order here must follow the enum and the menu lines.
constexpr void (*setting_steps[])(help_hdr&) = {next_box_style, next_box_attr, next_text_attr,
                                                next_tab};

}  // namespace

void help_setup(help_hdr& header) {
  show_keys("^Arrows^ Select  ^Space^ Toggle  ^Esc^ Exit");
  // The limits hold the 10 by 31 window within row 23 and column 79.
  const ScopedWindow window(std::min(header.row + 2, 14), std::min(header.col + 4, 49), 10, 31);
  box_window(double_horizontal, ATTR_BRIGHT);
  for (int item = style_item;;) {
    draw_menu({help_setup_items, ATTR_BRIGHT}, item);
    show_samples(header, item == tab_item);
    switch (get_key()) {
      case KENTER:
      case KDOWN: ++item; break;
      case KUP: --item; break;
      case KHOME: item = style_item; break;
      case KEND: item = tab_item; break;
      case ' ': setting_steps[item](header); break;
      case KESC: return;
      default: break;
    }
  }
}

void toggle_yesno(help_hdr& header) {
  // Any value but 0 counts as yes, so 7 goes to 0 and then to 1.
  header.yes_no = header.yes_no == 0 ? 1 : 0;
  put_padded(7, sample_col, ATTR_REVERSE, 3, header.yes_no != 0 ? "YES" : "NO");
}

}  // namespace tarvo
