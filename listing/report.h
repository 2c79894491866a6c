// The pages of a report: headers, the records' blocks and the totals.
#pragma once

#include <string>
#include <vector>

#include "listing/description.h"
#include "listing/report_output.h"

namespace tarvo::listing {

inline constexpr int page_lines = 66;
inline constexpr int page_width = 80;

// Serves every report of a run, because each begins on the line where the one before has ended.
class Report {
 public:
  Report(const ReportDescription& description, ReportOutput& output, std::string user_text)
      : description_(description), out_(output), user_text_(std::move(user_text)) {}

  void start_report();
  void list_record(const Record& record);
  void print_totals();

 private:
  void make_room(int lines);
  void page_header();
  void fill_page();
  void group_break(const Record& record);
  void clear_totals();
  void add_totals(const Record& record);
  void print_detail(const Record& record);
  void print_from(int col, std::string_view text);

  static constexpr int last_body_line = 60;
  static constexpr double cents_per_dollar = 100;

  const ReportDescription& description_;
  ReportOutput& out_;
  const std::string user_text_;
  int line_no_ = last_body_line;
  std::int32_t page_no_ = 1;
  std::int32_t rec_count_ = 0;
  std::vector<double> sums_;  // in whole cents
  std::string group_line_;
};

// The user's name or location, from the first line of tvouser.id.
std::string read_user_id();

}  // namespace tarvo::listing
