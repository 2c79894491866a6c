// The menu library's screen: colours, the cursor, text and frames. Rows and columns count from 1.
#pragma once

#include <string>
#include <string_view>

namespace tarvo::menus {

enum Colour : int {
  black = 0,
  blue = 1,
  red = 4,
  grey = 7,
  dark_grey = 8,
  bright_blue = 9,
  yellow = 14,
  white = 15,
};

struct Colours {
  int foreground = grey;
  int background = black;
};

struct Place {
  int row = 1;
  int col = 1;
};

struct Box {
  int row = 1;
  int col = 1;
  int width = 0;
  int height = 0;
};

enum class FrameStyle { single_line = 1, double_line = 2 };

// Takes the terminal. Comes before anything is drawn.
void init_runtime();
// "Mono" or "VGA".
std::string adapter_name();

// These two set the default colours along with the current ones.
void clear_screen(Colours colours);
void set_colours(Colours colours);
// Back to the default colours, without blinking.
void reset_colours();

void move_cursor(Place place);
Place cursor_place();

// Expands the text (see text.h) and obeys its tags, such as <Blink>, <Bright White> and <Normal>.
// "~<" is a "<" that starts no tag.
void show_text(std::string_view text);
// Shows every byte as its glyph.
void show_literal(std::string_view text);
// Writes into cells and leaves the cursor and the current colours alone.
void put_text(Place place, Colours colours, std::string_view text);
void end_line();

// Blanks the box and draws its border. In a single colour, that is a plain panel.
void draw_frame(FrameStyle style, Box box, Colours colours);
// Gives a shadow to the next frame only.
void set_shadow(bool on);

}  // namespace tarvo::menus
