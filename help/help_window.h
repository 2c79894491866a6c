// The window in which a help text is read, moved and resized.
#pragma once

#include <optional>

#include "help/help_pair.h"
#include "runtime/window.h"

namespace tarvo {

class HelpWindow {
 public:
  // Shows the entry as it is at the time of each drawing, and keeps its header up to date.
  explicit HelpWindow(HelpEntry& entry);

  void draw_frame() const;
  void show_help_page(bool with_end_line = false) const;
  // False for a key that is not one of the scrolling keys.
  bool scroll(int key);
  bool shows_last_page() const;

  // Each runs until Enter keeps the result or Esc undoes it.
  void resize_help();
  void move_help();

 private:
  void open_help_win();
  int max_top() const;

  help_hdr& header_;
  const std::string& text_;
  std::optional<ScopedWindow> window_;
  int help_top_ = 1;
  int help_hscroll_ = 0;
};

}  // namespace tarvo
