// Works out the bytes that take a terminal from the frame it shows to the next.
#pragma once

#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/internal/terminfo.h"

namespace tarvo::platform {

class Painter {
 public:
  Painter(const Terminfo& info, bool colour, bool utf8)
      : info_(info), colour_(colour), utf8_(utf8) {}

  // The terminal has this size, and holds nobody knows what.
  void start_over(int rows, int cols);
  std::string paint(const Frame& frame);

 private:
  struct Pen {
    std::uint8_t attr = Cell{}.attr;
    bool line_drawing = false;
    bool operator==(const Pen&) const = default;
  };

  void paint_row(const Frame& frame, int row);
  void paint_corner(const Frame& frame);
  void put(int row, int col, Cell cell);
  void move(int row, int col);
  void pick_up(Pen pen);
  std::string colour_look(std::uint8_t attr) const;
  std::string mono_look(std::uint8_t attr) const;
  bool is_invisible(std::uint8_t attr) const;

  const Terminfo& info_;
  const bool colour_;
  const bool utf8_;
  int rows_ = 0;
  int cols_ = 0;
  std::optional<Frame> shown_;
  std::optional<std::pair<int, int>> position_;
  Pen pen_;
  std::string out_;
};

}  // namespace tarvo::platform
