#include "tree/listing_file.h"

#include "menus/devices.h"
#include "menus/run.h"
#include "menus/text.h"
#include "menus/text_file.h"
#include "platform/file.h"
#include "platform/screen.h"
#include "tree/screens.h"

namespace tarvo::tree {
namespace {

using namespace menus;

constexpr int lines_per_page = 60;
constexpr std::string_view form_feed = "~12";

// Each step gives what has gone wrong, or the empty text.
using Failure = std::string;

Failure run_lister(const Run& run) {
  write_line({12, 26}, "COMPILING TVOREE FOR DRIVE <Blink>" + run.source_drive + ":");
  move_cursor(corner);
  // What has the name now may be a link, or a file into which a killed run's lister still writes.
  platform::remove_file(run.temp_name());
  TextFile temp_file;
  temp_file.open_text_file(run.temp_name(), "w");
  if (!temp_file.close_text_file()) return cannot("Write", run.temp_name());
  if (run_command(run.compile_command()) == 0) return "";

  // An exit code does not tell the lister's failure from the file's. One more line does.
  temp_file.open_text_file(run.temp_name(), "r+");
  temp_file.write_text_line(true, "");
  return temp_file.close_text_file() ? "TVOD Failed Or Could Not Be Run."
                                     : cannot("Write", run.temp_name());
}

Failure write_tree_results(Run& run) {
  write_line({12, 23}, "WRITING TVOREE RESULTS FOR DRIVE <Blink>" + run.source_drive + ":");
  move_cursor(corner);
  TextFile temp_file;
  if (!temp_file.open_text_file(run.temp_name(), "r")) return cannot("Read", run.temp_name());
  TextFile list_file;
  list_file.open_text_file(run.listing_name(), "w");
  run.list_date = date_text();
  list_file.write_literal(run.heading());
  list_file.write_text_line(true, ".  Date/Time:  " + run.list_date + "/" + time_text());

  run.lines_written = 0;
  while (!temp_file.at_end_of_file() && !list_file.failed()) {
    // The heading is the first line of the first page.
    if (++run.lines_written % lines_per_page == 0) list_file.write_text_line(true, form_feed);
    list_file.write_literal(temp_file.read_text_line() + "\r\n");
    write_line({2, 2}, "Lines Written:  ", number_text(run.lines_written));
    platform::show_screen_if_due();
  }
  list_file.write_text_line(true, form_feed);
  if (!list_file.commit_text_file() || !list_file.close_text_file()) {
    return cannot("Write", run.listing_name());
  }
  return temp_file.failed() ? cannot("Read", run.temp_name()) : "";
}

// The command processor may be the very thing that has failed.
Failure remove_temp_file(const Run& run) {
  const std::string name = run.temp_name();
  if (platform::file_exists(name)) run_command(run.cleanup_command());
  return !platform::file_exists(name) || platform::remove_file(name) ? "" : cannot("Delete", name);
}

}  // namespace

bool compile_tree(Run& run) {
  draw_run_header();
  file_created_box(run);
  show_run("TARVO File: ", run);
  Failure failure = run_lister(run);
  if (failure.empty()) failure = write_tree_results(run);
  const Failure leftover = remove_temp_file(run);
  if (failure.empty()) failure = leftover;
  draw_run_header();
  return failure.empty() || report_failure(failure);
}

}  // namespace tarvo::tree
