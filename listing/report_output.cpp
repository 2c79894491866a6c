#include "listing/report_output.h"

#include "platform/printer.h"
#include "runtime/draw.h"
#include "runtime/keys.h"
#include "runtime/message.h"
#include "runtime/text.h"

namespace tarvo::listing {
namespace {

constexpr int longest_line = 256;
constexpr int screen_page_rows = 22;

}  // namespace

bool ReportOutput::open_report() {
  constexpr int most_attempts = 3;
  for (int attempt = 1; attempt <= most_attempts; ++attempt) {
    const auto chosen = select_output(destination_);
    destination_ = chosen.value_or(Destination::screen);
    if (!chosen) break;
    if (open_destination()) return true;
    if (!ask_print_error()) break;
  }
  return false;
}

bool ReportOutput::open_destination() {
  if (destination_ == Destination::screen) {
    window_.emplace(1, 1, window_rows, screen_cols);
    goto_rc(1, 1);
    return true;
  }
  auto file = destination_ == Destination::printer
                  ? platform::open_printer()
                  : platform::open_file(output_file_name(), platform::Open::overwrite);
  if (file) stream_.emplace(std::move(file));
  return stream_.has_value();
}

void ReportOutput::close_report() {
  report_putc('\n');
  if (window_) end_of_report();
  if (stream_ && !stream_->close()) show_message("Printing Error ... Report Is Incomplete");
  stream_.reset();
  line_.clear();
  row_ = column_ = 1;
  abandoned_ = false;
}

void ReportOutput::end_of_report() {
  if (!abandoned_) {
    print_at(message_row, 53, ATTR_REVERSE, "End of Report - Press CR");
    wait_for_enter();
  }
  window_.reset();
}

void ReportOutput::report_putc(char ch) {
  if (abandoned_) return;
  const bool ends_page = ch == '\f' && window_;
  const bool ends_line = ch == '\n' || ends_page;
  if (!ends_line) {
    line_ += ch;
    ++column_;
    if (length(line_) < (window_ ? screen_cols : longest_line)) return;
  }
  if (window_) {
    show_line();
    if (row_ > screen_page_rows || (ends_page && row_ > 1)) wait_for_next_page();
  } else if (stream_) {
    stream_->write(line_ += "\r\n");
  }
  if (ch == '\n') column_ = 1;
  line_.clear();
}

// An empty line takes no row at the top of a page, nor as the end of a line that filled its row.
void ReportOutput::show_line() {
  if (!line_.empty() || (row_ > 1 && column_ < screen_cols))
    print_at(row_++, 1, ATTR_BRIGHT, line_);
}

void ReportOutput::wait_for_next_page() {
  print_at(message_row, 52, ATTR_REVERSE, "CR for More - Esc to Exit");
  int key = 0;
  while (key != KENTER && key != KESC) key = get_key();
  abandoned_ = key == KESC;
  if (!abandoned_) renew_window();
  clear_window(ATTR_NORMAL, ' ');
  row_ = 1;
}

void ReportOutput::begin_page() {
  if (stream_ && destination_ == Destination::printer) stream_->write(platform::page_mark());
}

void ReportOutput::report_puts(std::string_view text) {
  for (const char ch : text) report_putc(ch);
}

void ReportOutput::report_field(std::string_view field, int n) {
  report_puts(field.substr(0, to_size(len_max(field, n))));
}

void ReportOutput::report_tab(int column) { report_spaces(column - column_); }

void ReportOutput::report_spaces(int count) {
  for (int i = 0; i < count; ++i) report_putc(' ');
}

void ReportOutput::report_newlines(int count) {
  for (int i = 0; i < count; ++i) report_putc('\n');
}

}  // namespace tarvo::listing
