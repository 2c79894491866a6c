// What the six menus and the tree utility have in common: their main loop and standard screens.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "menus/screen.h"

namespace tarvo::menus {

// The colours of one thing on either kind of display.
struct Look {
  Colours colour;
  Colours mono;

  operator Colours() const;
};

inline constexpr Look title_look{{white, blue}, {white, black}};
inline constexpr std::string_view any_key_prompt = "To Continue, Press Any Key";

// Calls `pass`, which draws the whole screen and carries out one choice, until one ends with Esc.
[[noreturn]] void menu_main(const std::function<void()>& pass);

// One line of a screen, after which the colours are the default ones again. Only `text` is
// expanded.
void write_line(Place place, std::string_view text, std::string_view literal = {});

void clear_title_screen();
void draw_header(std::string_view product, std::string_view title_label, bool esc_hint);
// Row 24: the notice, and the hint that Esc ends the program.
void draw_footer(bool esc_hint);

struct HelpLine {
  int row = 0;
  std::string_view text;
};

// The help box reaches from `top_row` down to row 22. More lines may be written into it afterwards.
void help_box(int top_row, std::span<const HelpLine> lines);
void help_lines(std::span<const HelpLine> lines);

inline constexpr Colours reverse_bar{black, grey};
// A bar menu in the suite's colours. Gives the chosen item's number from 1, or 0 after Esc.
int choose(Place place, std::span<const std::string_view> items, Colours mono_bar);

// When a program fails, these two leave its last words on the screen until a key is pressed.
void start_program(std::string_view name);
void show_overview();

// Leaves the closing screen behind and ends with exit code 0.
[[noreturn]] void exit_screen();

}  // namespace tarvo::menus
