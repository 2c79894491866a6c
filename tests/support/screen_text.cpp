/*
 * Builds cells, rows and the whole screen out of single glyphs, going from left to right.
 */
#include "tests/support/screen_text.h"

#include "platform/console.h"

namespace tarvo::test {

std::string ScreenText::at(int row, int col, int count) const {
  std::string cells;
  for (int i = 0; i < count; ++i) cells += glyph(row, col + i);
  return cells;
}

std::string ScreenText::row(int number) const {
  const std::string cells = at(number, 1, platform::screen_cols);
  // On a blank row find_last_not_of gives npos, and adding 1 wraps that to 0, so the result is
  // empty.
  return cells.substr(0, cells.find_last_not_of(' ') + 1);
}

std::string ScreenText::text() const {
  std::string lines;
  for (int number = 1; number <= rows(); ++number) {
    lines += at(number, 1, platform::screen_cols) + '\n';
  }
  return lines;
}

}  // namespace tarvo::test
