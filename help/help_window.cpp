/*
 * Draws a page of help text in its window and changes the page, size or place as keys come in. The
 * text is not split in advance: show_help_page walks it from the start with next_help_line, skips
 * the lines above help_top_ and puts out those that follow. scroll changes only the position, so
 * its caller has to draw the page afterwards, whereas resize_help and move_help run their own key
 * loops and draw as they go.
 */
#include "help/help_window.h"

#include "runtime/draw.h"
#include "runtime/keys.h"
#include "runtime/text.h"

namespace tarvo {
namespace {

constexpr int line_buffer_size = 132;
constexpr int narrowest = 8;
constexpr int lowest = 3;

int count_help_lines(std::string_view text) {
  return static_cast<int>(std::ranges::count(text, '\r') + std::ranges::count(text, form_feed));
}

// Takes one display line off the text. The form feed stays, and gives empty lines for ever.
std::string_view next_help_line(std::string_view& text) {
  // A line is cut at 131 characters, and the rest of it becomes the next display line.
  const auto end = std::min<std::size_t>(text.find_first_of("\r\f"), line_buffer_size - 1);
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(line.size());
  if (text.starts_with('\r')) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
  return line;
}

void put_help_line(int row, const help_hdr& header, std::string_view line) {
  std::string expanded;
  for (const char c : line) {
    // Fills up to the next tab stop: with tabs of 4, a tab after "ab" gives 4 - 2 % 4 = 2 spaces,
    // and one after "abcd" gives 4.
    const int count = c == '\t' ? header.tab - length(expanded) % header.tab : 1;
    expanded.append(to_size(count), c == '\t' ? ' ' : c);
  }
  put_padded(row, 2, header.text_attr, header.width - 2, expanded);
}

int across(int key) { return key == KRIGHT ? 1 : key == KLEFT ? -1 : 0; }
int down(int key) { return key == KDOWN ? 1 : key == KUP ? -1 : 0; }

// The value after a step, unless that would take it past the limit in its direction.
int stepped(int value, int step, int low, int high) {
  const int next = value + step;
  // A value already outside the limits may still step back towards them: with a lower limit of 8,
  // width 5 can go to 6 but not to 4.
  return (step < 0 && next < low) || (step > 0 && next > high) ? value : next;
}

}  // namespace

HelpWindow::HelpWindow(HelpEntry& entry) : header_(entry.header), text_(entry.text) {
  open_help_win();
}

void HelpWindow::open_help_win() {
  window_.emplace(header_.row, header_.col, header_.height, header_.width);
  draw_frame();
}

void HelpWindow::draw_frame() const {
  if (header_.style != no_frame) box_window(header_.style, header_.box_attr);
}

void HelpWindow::show_help_page(bool with_end_line) const {
  std::string_view rest = text_;
  for (int line = 1; line < help_top_; ++line) next_help_line(rest);
  for (int row = 2; row < header_.height; ++row) {
    const std::string_view line = next_help_line(rest);
    // Capped at the line's length, because substr throws for a start beyond the end.
    put_help_line(row, header_, line.substr(std::min(to_size(help_hscroll_), line.size())));
  }
  if (with_end_line) put_help_line(header_.height - 1, header_, "*** End of Help ***");
}

int HelpWindow::max_top() const {
  // With 30 lines and height 12, 10 rows show text and the last top is 30 - 10 + 1 = 21. A text
  // shorter than the page gives 1.
  return std::max(count_help_lines(text_) - (header_.height - 2) + 1, 1);
}

bool HelpWindow::shows_last_page() const {
  // A text that begins with its form feed is empty and gets no end line.
  return help_top_ == max_top() && !text_.starts_with(form_feed);
}

bool HelpWindow::scroll(int key) {
  // One line less than the window shows, so that one stays in view: 9 of 10 at height 12.
  const int page = header_.height - 3;
  switch (key) {
    case KUP:
    case KPGUP: help_top_ = std::max(help_top_ - (key == KUP ? 1 : page), 1); return true;
    case KDOWN:
    case KPGDN: help_top_ = std::min(help_top_ + (key == KDOWN ? 1 : page), max_top()); return true;
    case KHOME:
    case KEND:
      help_top_ = key == KHOME ? 1 : max_top();
      help_hscroll_ = 0;
      return true;
    case KLEFT:
    case KRIGHT:
      help_hscroll_ = stepped(help_hscroll_, across(key), 0, line_buffer_size - header_.width);
      return true;
    default: return false;
  }
}

void HelpWindow::resize_help() {
  const help_hdr before = header_;
  for (int key = 0; key != KESC;) {
    show_keys("^Arrows^ Resize  ^Enter^ Accept  ^Esc^ Abort");
    key = get_key();
    // Esc after a change goes on through the loop once more, to restore the old size and draw it.
    if (key == KENTER || (key == KESC && header_ == before)) return;
    header_.width = stepped(header_.width, across(key), narrowest, screen_cols + 1 - header_.col);
    header_.height = stepped(header_.height, down(key), lowest, last_help_row + 1 - header_.row);
    if (key == KESC) header_ = before;
    open_help_win();
    show_help_page();
  }
}

void HelpWindow::move_help() {
  const help_hdr before = header_;
  show_keys("^Arrows^ Move  ^Enter^ Accept  ^Esc^ Abort");
  for (int key = 0; key != KESC && (key = get_key()) != KENTER;) {
    help_hdr moved = header_;
    moved.col = stepped(moved.col, across(key), 1, screen_cols + 1 - moved.width);
    moved.row = stepped(moved.row, down(key), 1, last_help_row + 1 - moved.height);
    if (key == KESC) moved = before;
    if (moved == header_ && key != KESC) continue;
    // Works out the distance from the old place in header_, so it must come before the assignment.
    move_window(moved.row - header_.row, moved.col - header_.col);
    header_ = moved;
    show_help_page();
  }
}

}  // namespace tarvo
