#include "listing/listing.h"

#include "listing/ranges.h"
#include "listing/report.h"
#include "listing/test_pattern.h"
#include "logs/startup.h"
#include "runtime/draw.h"
#include "runtime/exit.h"
#include "runtime/key_window.h"
#include "runtime/keys.h"
#include "runtime/message.h"
#include "runtime/text.h"

namespace tarvo::listing {
namespace {

enum Item { print_item, key_item, range_item, alignment_item, exit_item };

constexpr menu_item list_menu_items[] = {{9, 30, "Print The Report     "},
                                         {11, 30, "Select Alternate Key "},
                                         {13, 30, "Range Selections     "},
                                         {15, 30, "Check Paper Alignment"},
                                         {17, 30, "eXit                 "}};
constexpr int list_menu_topic = 1;
constexpr int range_menu_topic = 4;

bool check_abort() {
  if (poll_key() != KESC) return false;
  show_message("Report Program Aborted");
  return true;
}

class Listing {
 public:
  explicit Listing(const ReportDescription& description)
      : description_(description),
        report_(description, output_, read_user_id()),
        report_key_(description.report_key),
        filters_(description.ranges.begin(), description.ranges.end()) {}

  void list_menu() {
    for (;;) {
      switch (pick_menu({list_menu_items}, print_item, list_menu_topic).value_or(exit_item)) {
        case print_item: print_report(); break;
        case key_item: report_key_ = select_report_key(); break;
        case range_item: range_menu(); break;
        case alignment_item: paper_alignment(output_, page_lines, page_width); break;
        default: return;
      }
    }
  }

 private:
  // Esc chooses the first key.
  int select_report_key() {
    constexpr int crowded_width = 14;
    std::vector<std::string> key_names;
    for (const LogKey& key : description_.layout.log_keys) {
      key_names.push_back(padded(key.label, description_.key_label_width));
    }
    KeyWindow window(" REPORT KEY SELECTION ", std::move(key_names), crowded_width, key_memory_);
    return window.pick().value_or(0) + 1;
  }

  void range_menu() {
    constexpr int box_col = 8;
    constexpr int box_width = 21;
    std::vector<std::string> labels;
    for (const Range& range : description_.ranges)
      labels.push_back(padded(range.label, box_width - 2));
    std::vector<menu_item> range_items;
    range_items.reserve(labels.size());
    for (int row = 4; const std::string& text : labels)
      range_items.push_back({row++, box_col + 1, text});

    const int rows = length(labels) + 4;
    const ScopedWindow window(9, 23, rows, 34);
    draw_box(1, box_col, ATTR_BRIGHT, rows, box_width);
    print_at(2, box_col + 1, ATTR_REVERSE, "  RANGE SELECTION  ");
    draw_hline(3, box_col, ATTR_BRIGHT, box_width);
    const Menu menu{range_items, description_.chosen_range_attr};
    for (std::optional<int> item = 0; (item = pick_menu(menu, *item, range_menu_topic));) {
      filters_[to_size(*item)].range_dialog();
    }
  }

  void print_report() {
    if (!output_.open_report()) return;
    const int log_fd = open_log_file(description_.layout, OpenMode::read);
    if (log_fd < 0) {
      report_error(log_fd);
    } else {
      report_.start_report();
      list_records(log_fd);
      report_.print_totals();
      static_cast<void>(CLOSE_FILE8(log_fd));  // no record was written
    }
    output_.close_report();
  }

  void list_records(int log_fd) {
    Record log_rec(description_.layout);
    Status status = SELECTINX8(log_fd, report_key_);
    if (status == IOGOOD) status = RESET_FILE8(log_fd, log_rec.bytes());
    while (status == IOGOOD && !output_.failed() && !check_abort()) {
      if (in_ranges(log_rec)) report_.list_record(log_rec);
      status = NEXTKEY8(log_fd, log_rec.bytes());
    }
    report_error(status);
  }

  bool in_ranges(const Record& record) const {
    return std::ranges::all_of(filters_, [&](const RangeFilter& f) { return f.admits(record); });
  }

  const ReportDescription& description_;
  ReportOutput output_;
  Report report_;
  int report_key_;
  std::vector<RangeFilter> filters_;
  KeyWindowMemory key_memory_;
};

}  // namespace

void list_main(const ReportDescription& description) {
  start_log_program(description.help_file);
  list_log(description);
  exit_program("", "");
}

void list_log(const ReportDescription& description) {
  show_banner(description.list_title);
  Listing(description).list_menu();
}

}  // namespace tarvo::listing
