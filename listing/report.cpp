#include "listing/report.h"

#include <cmath>

#include "platform/file.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace tarvo::listing {

void Report::start_report() {
  page_no_ = 1;
  clear_totals();
  page_header();
}

void Report::list_record(const Record& record) {
  group_break(record);
  add_totals(record);
  make_room(description_.detail_lines());
  print_detail(record);
}

void Report::print_totals() {
  const Totals& totals = description_.totals;
  make_room(3);
  out_.report_newlines(2);
  print_from(2, totals.label);
  const std::string digits = std::to_string(rec_count_);
  const bool fits = digits.size() <= totals.count_picture.size();
  print_from(totals.count_col, fits ? pic_long(rec_count_, totals.count_picture) : digits);
  for (std::size_t i = 0; i < sums_.size(); ++i) {
    print_from(totals.sums[i].col, pic_double(sums_[i] / cents_per_dollar, totals.sums[i].picture));
  }
  ++line_no_;
  fill_page();
}

void Report::make_room(int lines) {
  if (line_no_ + lines > last_body_line) page_header();
}

void Report::page_header() {
  fill_page();
  out_.begin_page();
  out_.report_puts(pic_date("", shown_date));
  print_from(description_.title_col, description_.report_title);
  const std::string page = formatted("Page %3d", page_no_++);
  print_from(page_width + 1 - length(page), page);
  out_.report_newlines(1);

  constexpr int labelled_user_col = 11;
  out_.report_puts(description_.user_label);
  print_from(description_.user_label.empty() ? 1 : labelled_user_col, user_text_);
  out_.report_newlines(1);

  out_.report_puts(std::string(page_width, '_'));
  out_.report_newlines(1);
  line_no_ = 4;
}

void Report::fill_page() {
  out_.report_newlines(page_lines - line_no_);
  line_no_ = page_lines;
}

void Report::group_break(const Record& record) {
  const std::string_view line = record.text(description_.group_field);
  if (rec_count_ > 0 && line != group_line_) {
    out_.report_newlines(1);
    ++line_no_;
  }
  group_line_ = line;
}

void Report::clear_totals() {
  rec_count_ = 0;
  sums_.assign(description_.totals.sums.size(), 0.0);
}

void Report::add_totals(const Record& record) {
  ++rec_count_;
  for (std::size_t i = 0; i < sums_.size(); ++i) {
    // Rounded as the record's own line is: half a cent goes to the even one.
    sums_[i] += std::nearbyint(record.real(description_.totals.sums[i].field) * cents_per_dollar);
  }
}

void Report::print_detail(const Record& record) {
  int line = 1;
  for (const DetailItem& item : description_.detail) {
    out_.report_newlines(item.line - line);
    line = item.line;
    print_from(item.col, item.label.empty() ? record.shown(item.field, item.picture) : item.label);
  }
  out_.report_newlines(1);
  line_no_ += line;
}

void Report::print_from(int col, std::string_view text) {
  out_.report_tab(col);
  out_.report_puts(text);
}

std::string read_user_id() {
  constexpr std::size_t longest = 29;
  const auto text = platform::read_file("tvouser.id", longest);
  if (!text) return "User ID Missing";
  return text->substr(0, text->find_first_of(std::string{'\r', '\n', ctrl_z, '\0'}));
}

}  // namespace tarvo::listing
