// The seam between the PC's screen and keyboard and whatever plays their part.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/key.h"

namespace tarvo::platform {

inline constexpr int screen_rows = 25;
inline constexpr int screen_cols = 80;

// A code page 437 character and its attribute: blink bit, background, foreground.
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

struct Cursor {
  int row = 0;
  int col = 0;
  bool visible = true;
};

struct Frame {
  std::array<std::array<Cell, screen_cols>, screen_rows> cells{};
  Cursor cursor;
};

enum class Mouse { off, on };

// Where the next user of the terminal starts writing.
enum class Leave { at_cursor, below_screen };

class Console {
 public:
  virtual ~Console() = default;

  virtual bool has_colour() const = 0;
  virtual void show(const Frame& frame) = 0;
  // Forgets what is on display, so that the next show() paints every cell.
  virtual void invalidate() = 0;
  virtual void bell() = 0;
  // Adds a line below whatever was written last, by this program or another.
  virtual void add_line(std::string_view text) = 0;

  virtual bool key_waiting() = 0;
  virtual Input read(Mouse mouse) = 0;
  virtual void discard_keys() = 0;

  // Gives the terminal back as it was found. Any later call takes it again.
  virtual void release(Leave where) = 0;
};

// The console in use: the terminal, opened at the first call, unless a test has set another. Ends
// the program with one line and exit code 1 when there is no terminal that will do.
Console& console();
bool console_is_open();
void set_console(Console* replacement);

}  // namespace tarvo::platform
