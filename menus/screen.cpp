/*
 * Draws text, frames and shadows into the platform's cells, using colours and flags that all calls
 * here share. show_text() expands its text, lets tags change those colours and sends the rest
 * through teletype(), which obeys control characters; show_literal() goes straight to
 * show_glyph(). Places count from 1 here and from 0 on the platform, so each crossing adds or
 * subtracts 1. init_runtime() has to run first, because the colour rules depend on the kind of
 * display it finds.
 */
#include "menus/screen.h"

#include <utility>

#include "menus/text.h"
#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/screen.h"

namespace tarvo::menus {
namespace {

using platform::screen_cols;
using platform::screen_rows;

constexpr int bright = 8;

// In the order of the colours' numbers.
constexpr std::string_view colour_words[] = {
    "black",      "blue",           "green",  "cyan",        "red",          "magenta",
    "brown",      "white",          "gray",   "bright blue", "bright green", "bright cyan",
    "bright red", "bright magenta", "yellow", "bright white"};

// The two constants below are filled by position, so a new order here has to be followed there.
struct FrameCharacters {
  char horizontal, bottom_left, bottom_right, top_left, top_right, vertical;
};

constexpr FrameCharacters single_frame{'\xC4', '\xC0', '\xD9', '\xDA', '\xBF', '\xB3'};
constexpr FrameCharacters double_frame{'\xCD', '\xC8', '\xBC', '\xC9', '\xBB', '\xBA'};

bool mono = false;
Colours current;
// Tags change only the current colours; these are what <Normal> brings back.
Colours defaults;
bool blinking = false;
bool shadow = false;

// White on blue is 1 * 16 + 15 = 31. A background of 8 or more would reach into the blink bit,
// 0x80.
std::uint8_t attribute(Colours colours, bool blink = false) {
  return to_byte((colours.background * 16 + colours.foreground) | (blink ? 0x80 : 0));
}

// On a monochrome display colours 1 to 8 become grey and 9 to 15 white, so blue turns grey and
// yellow white.
int colour_map(int colour) {
  if (!mono || colour == black) return colour;
  return colour > dark_grey ? white : grey;
}

// The caller picks the column: a line feed keeps its own, while wrapping and end_line() go to
// column 1.
void next_row(int col) {
  const int row = cursor_place().row;
  if (row == screen_rows) platform::scroll_up({' ', attribute(current)});
  move_cursor({row + 1, col});
}

void show_glyph(char ch) {
  const Place place = cursor_place();
  platform::set_cell(place.row - 1, place.col - 1, {to_byte(ch), attribute(current, blinking)});
  // The wrap comes at once, not with the next character, so filling the last column of the bottom
  // row already scrolls.
  if (place.col == screen_cols) {
    next_row(1);
  } else {
    move_cursor({place.row, place.col + 1});
  }
}

void teletype(char ch) {
  constexpr int tab_size = 8;
  const auto [row, col] = cursor_place();
  switch (ch) {
    case '\r': move_cursor({row, 1}); break;
    case '\n': next_row(col); break;
    case '\b': move_cursor({row, col - 1}); break;
    case '\a': platform::sound_bell(); break;
    // In column 3 this is 8 - 2 % 8 = 6 spaces, which lead to column 9. On a tab stop it is a full
    // 8.
    case '\t': show_literal(std::string(to_size(tab_size - (col - 1) % tab_size), ' ')); break;
    default: show_glyph(ch); break;
  }
}

// False for a word that is no tag.
bool obey_tag(const std::string& word) {
  // The index in the table is the colour's number, so "white" is 7, the enum's grey, and "bright
  // white" is 15.
  const auto* colour = std::ranges::find(colour_words, word);
  if (colour != std::end(colour_words)) {
    current.foreground = colour_map(static_cast<int>(colour - colour_words));
  } else if (word == "blink") {
    blinking = true;
  } else if (word == "bold") {
    current.foreground |= bright;
  } else if (word == "highlight") {
    current = {white, black};
  } else if (word == "normal") {
    reset_colours();
  } else if (word == "reverse") {
    // Grey text on the grey background would vanish. Other foregrounds stay as they are.
    if (current.foreground == grey && current.background == black) current.foreground = black;
    current.background = grey;
  } else if (word == "underline") {
    // On a colour display the tag is still taken out of the text, but changes nothing.
    if (mono) current = {blue, blue};
  } else {
    return false;
  }
  return true;
}

// Recolours cells and keeps their characters. For a box at row 5, column 10, 20 wide and 4 high,
// it darkens columns 30 and 31 in rows 6 to 8, then columns 12 to 31 in row 9.
void draw_shadow(Box box) {
  const auto darken = [](int row, int col) {
    platform::set_cell(row - 1, col - 1,
                       {platform::cell_at(row - 1, col - 1).ch, attribute({dark_grey, black})});
  };
  for (int row = box.row + 1; row < box.row + box.height; ++row) {
    darken(row, box.col + box.width);
    darken(row, box.col + box.width + 1);
  }
  for (int i = 0; i < box.width; ++i) darken(box.row + box.height, box.col + 2 + i);
}

}  // namespace

void init_runtime() {
  mono = platform::video_adapter() == platform::Adapter::mono;
  set_colours({});
}

std::string adapter_name() { return mono ? "Mono" : "VGA"; }

void clear_screen(Colours colours) {
  set_colours(colours);
  platform::fill_screen({' ', attribute(current)});
  move_cursor({});
}

void set_colours(Colours colours) {
  if (mono && colours.foreground == bright_blue) colours.foreground = white;
  current = defaults = colours;
}

void reset_colours() {
  current = defaults;
  blinking = false;
}

void move_cursor(Place place) { platform::place_cursor(place.row - 1, place.col - 1); }

Place cursor_place() { return {platform::cursor().row + 1, platform::cursor().col + 1}; }

void show_text(std::string_view text) {
  const std::string expanded = expand_text(Tildes::expanded, text);
  for (std::string_view rest = expanded; !rest.empty();) {
    const auto tag_end = rest.starts_with('<') ? rest.find('>') : std::string_view::npos;
    // A "<" without a ">" or with an unknown word is shown as ordinary text.
    if (tag_end != std::string_view::npos && obey_tag(downcase(rest.substr(1, tag_end - 1)))) {
      rest.remove_prefix(tag_end + 1);
      continue;
    }
    // The "<" goes to teletype() in this same round, so it is not tried as a tag.
    if (rest.starts_with("~<")) rest.remove_prefix(1);
    teletype(rest.front());
    rest.remove_prefix(1);
  }
}

void show_literal(std::string_view text) {
  for (const char ch : text) show_glyph(ch);
}

// Nothing wraps here; the caller keeps the text within its row.
void put_text(Place place, Colours colours, std::string_view text) {
  for (const char ch : text) {
    platform::set_cell(place.row - 1, place.col++ - 1, {to_byte(ch), attribute(colours)});
  }
}

void end_line() { next_row(1); }

// Width and height include the border: a box of 20 by 4 has 18 columns and 2 rows inside. The
// width must be at least 2.
void draw_frame(FrameStyle style, Box box, Colours colours) {
  // A monochrome display would underline these two.
  if (mono && colours.foreground % bright == blue) colours.foreground |= grey;
  const FrameCharacters& frame = style == FrameStyle::single_line ? single_frame : double_frame;
  const auto draw_row = [&](int row, char left, char inside, char right) {
    put_text({box.row + row, box.col}, colours,
             left + std::string(to_size(box.width - 2), inside) + right);
  };
  draw_row(0, frame.top_left, frame.horizontal, frame.top_right);
  for (int row = 1; row < box.height - 1; ++row) draw_row(row, frame.vertical, ' ', frame.vertical);
  draw_row(box.height - 1, frame.bottom_left, frame.horizontal, frame.bottom_right);
  // Clearing the flag while reading it is what limits the shadow to one frame.
  if (std::exchange(shadow, false)) draw_shadow(box);
}

void set_shadow(bool on) { shadow = on; }

}  // namespace tarvo::menus
