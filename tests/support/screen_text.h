// A screen as the tests read it: UTF-8 text, at rows and columns from 1.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tarvo::test {

using Place = std::pair<int, int>;

class ScreenText {
 public:
  virtual ~ScreenText() = default;

  virtual int rows() const = 0;
  virtual std::string glyph(int row, int col) const = 0;

  // As many cells as asked for, from that place on.
  std::string at(int row, int col, int count) const;
  // Without its trailing blanks.
  std::string row(int number) const;
  std::string text() const;
  bool shows(std::string_view wanted) const { return text().find(wanted) != std::string::npos; }
};

}  // namespace tarvo::test
