#include "listing/test_pattern.h"

#include "runtime/message.h"
#include "runtime/text.h"

namespace tarvo::listing {
namespace {

constexpr int alignment_topic = 2;

std::string marked_line(int number, int width) {
  const std::string text = formatted("  LINE %d of REPORT  ", number);
  const int dashes = width - length(text);
  return std::string(to_size(dashes / 2), '-') + text +
         std::string(to_size(dashes - dashes / 2), '-');
}

void test_pattern(ReportOutput& output, int lines, int width) {
  output.report_puts(marked_line(1, width));
  output.report_newlines(lines - 1);
  output.report_puts(marked_line(lines, width));
}

}  // namespace

void paper_alignment(ReportOutput& output, int lines, int width) {
  const std::string question =
      formatted("Report Width Is %d Characters. Print Test Pattern? ", width);
  while (ask_yes_no(alignment_topic, question) && output.open_report()) {
    test_pattern(output, lines, width);
    output.close_report();
  }
}

}  // namespace tarvo::listing
