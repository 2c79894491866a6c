// The channel through which every report reaches the screen, the printer or a disk file. It knows
// lines and columns; pages are the report's business, except for those of the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "listing/destination.h"
#include "platform/writer.h"
#include "runtime/window.h"

namespace tarvo::listing {

class ReportOutput {
 public:
  // Asks for the destination and opens it. Once this has given true, close_report() must follow.
  [[nodiscard]] bool open_report();
  // Ends the last line. Tells the user when the report has not arrived whole.
  void close_report();
  // A write has failed, and there is no point in going on.
  bool failed() const { return stream_ && stream_->failed(); }

  // After Esc at the screen's page prompt, all of these do nothing.
  void report_putc(char ch);
  void report_puts(std::string_view text);
  // A record field: up to its first NUL, and at most n characters.
  void report_field(std::string_view field, int n);
  // Blanks up to a column, counted from 1.
  void report_tab(int column);
  void report_spaces(int count);
  void report_newlines(int count);
  void report_formfeed() { report_putc('\f'); }
  // Says that the next line is the first of a page. Only a printer of single sheets acts on it.
  void begin_page();

 private:
  bool open_destination();
  void show_line();
  void wait_for_next_page();
  void end_of_report();

  Destination destination_ = Destination::screen;  // the menu starts on the last one
  std::optional<ScopedWindow> window_;
  std::optional<platform::Writer> stream_;
  std::string line_;
  int column_ = 1;
  int row_ = 1;
  bool abandoned_ = false;
};

}  // namespace tarvo::listing
