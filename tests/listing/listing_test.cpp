/*
 * Runs the report program from its menus and reads back what it printed to disk, to a spooler, to
 * a printer file or on the screen. A test fills a log, queues the keys for one or more reports,
 * and calls run(), which adds the key that leaves the menu and plays everything in one session.
 * Reports sent to the default disk file replace each other there, so each must be checked by an
 * action queued right behind its keys. Line positions are part of what is tested, because headings
 * and totals depend on the count of printed lines.
 */
#include "listing/listing.h"

#include <filesystem>
#include <regex>

#include "listing/report.h"
#include "listing/reports.h"
#include "logs/contacts.h"
#include "logs/property.h"
#include "runtime/text.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/log_screen.h"

namespace tarvo::test {
namespace {

using namespace listing;
using testing::ElementsAre;
using testing::ElementsAreArray;

const std::string to_disk = "pd\r";

class Listing : public LogScreenTest {
 protected:
  // Replaces the log with records numbered from 1, all with the same revision date. The callback
  // runs last, so it may override both. A failed assertion leaves only this function, not the test
  // that called it.
  static void fill(const LogLayout& layout, int count,
                   const std::function<void(Record&, int)>& details = {}) {
    const int fd = open_log_file(layout, OpenMode::fresh);
    for (int i = 0; i < count; ++i) {
      Record record(layout);
      record.set_integer(layout.recno(), i + 1);
      record.set_text(layout.revised, "900101");
      if (details) details(record, i);
      ASSERT_EQ(ADDREC8(fd, record.bytes()), IOGOOD);
    }
    ASSERT_EQ(CLOSE_FILE8(fd), IOGOOD);
  }

  // The "x" goes behind the keys already queued, so a script must end at the main menu for the
  // program to stop.
  void run(const ReportDescription& description = contact_report) {
    console.type("x");
    list_log(description);
  }

  static std::vector<std::string> report() { return dos_lines(contents("OUT.LST")); }

  // Counts lines from 1, as on paper, so an index into report() is one less.
  static std::vector<int> lines_with(const std::string& text) {
    std::vector<int> numbers;
    for (int number = 1; const std::string& line : report()) {
      if (line.find(text) != std::string::npos) numbers.push_back(number);
      ++number;
    }
    return numbers;
  }

  // Prints the property book, and expects these record numbers in this order.
  void expect_items(const std::vector<int>& expected) {
    // The action runs later, inside list_log(), when the caller's list may be gone; it therefore
    // captures a copy.
    console.type(to_disk).then([expected] {
      std::vector<int> listed;
      for (const int line : lines_with("Priority:"))
        listed.push_back(std::stoi(report()[to_size(line - 1)]));
      EXPECT_THAT(listed, ElementsAreArray(expected));
    });
  }
};

TEST_F(Listing, CountsLinesAndPagesAcrossReports) {
  fill(cont_record, 10,
       [](Record& record, int i) { record.set_text(contdetl02, i < 9 ? "SAME" : "OTHER"); });
  console.type(to_disk).then([] {
    // Headings are 65 lines apart in both reports, but the first one after the program starts has
    // six lines in front of it: 7 and 72 against 1 and 66.
    EXPECT_THAT(lines_with("Page"), ElementsAre(7, 72));
    EXPECT_THAT(lines_with("01/01/90"), ElementsAre(11, 18, 25, 32, 39, 46, 53, 60, 76, 84));
    EXPECT_THAT(lines_with(" TOTAL CONTACT COUNT:    10"), ElementsAre(92));
    // The first page has 71 lines including the six in front, the second has 66, and one more
    // follows.
    EXPECT_EQ(report().size(), 71U + 66 + 1);
  });
  console.type(to_disk);
  run();
  EXPECT_THAT(lines_with("Page"), ElementsAre(1, 66));
}

TEST_F(Listing, ThroughLpEachPageIsASheetThatBeginsWithItsHeading) {
  // Sixteen records fill exactly two pages of eight, so the totals need a sheet of their own,
  // which must have a heading as well.
  fill(cont_record, 16);
  install_spooler("cat >>jobs; echo END >>jobs");
  console.type("pppp").type("cypn");
  run();
  std::vector<std::pair<std::string, std::size_t>> sheets;  // how each begins, and its lines
  // A job boundary ends a sheet just as a form feed does, so each END mark becomes one before
  // splitting.
  const std::string jobs = std::regex_replace(contents("jobs"), std::regex("END\n"), "\f");
  for (const std::string& sheet : split(jobs, "\f")) {
    sheets.emplace_back(sheet.substr(0, 8), dos_lines(sheet).size());
  }
  const std::pair<std::string, std::size_t> full{"03/15/91", 59};
  const std::pair<std::string, std::size_t> totals{"03/15/91", 6};
  EXPECT_THAT(sheets,
              ElementsAre(full, full, totals, full, full, totals, testing::Pair("--------", 66U)));
}

TEST_F(Listing, LargeCountsAndPageNumbersKeepAllTheirDigits) {
  ReportOutput output;
  console.type("d\r");
  ASSERT_TRUE(output.open_report());
  Report pages(vital_report, output, "");
  pages.start_report();
  const Record record(vital_report.layout);
  // At 14 records a page, 7142 pages hold 99,988 records and the last 13 go on page 7143. One
  // blank record is listed over and over, so no log has to be built.
  for (int i = 0; i < 100'001; ++i) pages.list_record(record);
  pages.print_totals();
  output.close_report();
  const std::string text = contents("OUT.LST");
  EXPECT_THAT(text, testing::HasSubstr("\n TOTAL RECORD COUNT:   100001\r"));
  EXPECT_THAT(text, testing::HasSubstr("Vital Records Log" + repeat(" ", 23) + "Page 7143\r"));
}

TEST_F(Listing, TheTotalsAreTheSumsOfThePrintedAmounts) {
  fill(pb_record, 600, [](Record& record, int i) {
    // 0.125 is printed as 0.12, and the total must agree with the paper: 3 x 70,000.01 + 597 x
    // 0.12 = 210,071.67. Adding the stored values instead would give about three dollars more.
    record.set_real(pbactcost, 1299.99);
    record.set_real(pbcurvalue, i < 3 ? 70'000.01 : 0.125);
  });
  console.type(to_disk);
  run(property_report);
  EXPECT_EQ(lines_with("$        0.12 ").size(), 597U);
  EXPECT_EQ(lines_with("$  779,994.00                   $  210,071.67 ").size(), 1U);
}

TEST_F(Listing, TheUserTextEndsAtCtrlZALineEndOr29Characters) {
  EXPECT_EQ(read_user_id(), "User ID Missing");
  // The "%s" must come through as plain text, not as a format. An empty file gives an empty text,
  // while only a missing file gives the message.
  const std::pair<std::string, std::string> cases[] = {{"J %s\x1a\r\n", "J %s"},
                                                       {"ONE\r\nTWO", "ONE"},
                                                       {"", ""},
                                                       {repeat("x", 40), repeat("x", 29)}};
  for (const auto& [bytes, text] : cases) {
    make_file("TVOUSER.ID", bytes);
    EXPECT_EQ(read_user_id(), text);
  }
}

TEST_F(Listing, KeysOrderAndRangesLimitTheReport) {
  fill(pb_record, 4, [](Record& record, int i) {
    record.set_text(pbitemname, std::array{"C", "BAKER", "B", "ADAMS"}[to_size(i)]);
    record.set_integer(pbacqryear, 1989 + i);
    record.set_text(pbrevise, "91030" + std::to_string(i + 1));
    // 40000 does not fit in a signed 16-bit integer, so this record also shows that large numbers
    // sort and compare correctly.
    if (i == 1) record.set_integer(pbrecno, 40000);
  });
  // By name the order is ADAMS, B, BAKER, C, which are the records 4, 3, 40000 and 1.
  expect_items({4, 3, 40000, 1});
  console.type("s").expect(7, 29, " REPORT KEY SELECTION ").type("{Esc}");
  expect_items({1, 3, 4, 40000});

  console.type("rd").expect(12, 30, "│FROM:  ____").type("a\rb\r{Esc}");
  // The upper limit is compared as a whole name: B itself is inside, but BAKER sorts after it and
  // is left out.
  expect_items({3, 4});
  console.type("rd").expect(14, 30, "│  TO:  ").expect(12, 38, "A_").type("\r{Esc}{Esc}");
  expect_items({1, 3, 4, 40000});

  // From here the ranges add up. Numbers 3 to 40000 drop record 1, the years up to 1991 drop
  // record 4, and the dates from 910303 drop record 40000, whose date is 910302.
  console.type("rr3\r40000\r{Esc}");
  expect_items({3, 4, 40000});
  console.type("ry1989\r1991\r{Esc}");
  expect_items({3, 40000});
  // 31 February is refused and stays in the field until a real date is typed over it.
  console.type("ri{Esc}910231\r").expect(12, 39, "910231").type("910303\r991231\r{Esc}");
  expect_items({3});
  run(property_report);
}

TEST_F(Listing, TheScreenShowsAPageAtATimeUntilEsc) {
  fill(cont_record, 5);
  console.type("ps").expect(1, 73, "Page   1").expect(3, 1, repeat("_", 80)).expect(4, 8, "1");
  // Three records fit on the first screen, so the fourth is at the top of the next one.
  console.expect(24, 52, "CR for More - Esc to Exit").type("x\r").expect(3, 8, "4");
  console.type("\r").expect(24, 53, "End of Report - Press CR").type("{Esc}\r");
  console.type("ps{Esc}").expect(9, 30, "PRINT THE REPORT");
  run();
}

TEST_F(Listing, EscAbortsAndTheTotalsCountWhatWasListed) {
  fill(cont_record, 9);
  // Esc shows up only after four polls, and the report polls once for each record. Four are
  // listed, and the totals come eight lines below the fourth: 32 + 8 = 40.
  console.type("pd").then([this] { console.polls_before_key = 4; });
  console.type("\r{Esc}").expect_message("Report Program Aborted");
  run();
  EXPECT_THAT(lines_with("TOTAL CONTACT COUNT:     4"), ElementsAre(40));
}

TEST_F(Listing, AReadErrorIsShown) {
  fill(cont_record, 9);
  // A record is 324 bytes, so the file ends 100 bytes into the third one, and only the two whole
  // ones may be counted.
  std::filesystem::resize_file("TVOCONT.dat", 324 * 2 + 100);
  console.type(to_disk).expect_message("I/O ERROR");
  run();
  EXPECT_EQ(lines_with("TOTAL CONTACT COUNT:     2").size(), 1U);
}

TEST_F(Listing, ALogThatCannotBeOpenedGivesAnEmptyReport) {
  std::filesystem::create_directory("TVOCONT.idx");
  console.type(to_disk).expect_message("Report Error -3");
  run();
  EXPECT_EQ(contents("OUT.LST"), "\r\n");
}

TEST_F(Listing, AWriteErrorStopsTheReportAndIsShown) {
  fill(cont_record, 500);
  int reads = 0;
  set_disk_fault([&reads](std::string_view name, Transfer transfer) {
    // Counts the transfers on the data file. A report that went on after its output had failed
    // would need far more than 100 of them for 500 records.
    reads += name == "TVOCONT.dat" ? 1 : 0;
    return name == "OUT.LST" && transfer == Transfer::write;
  });
  console.type(to_disk).expect_message("Printing Error ... Report Is Incomplete");
  // This spooler takes the whole report and fails only in its exit status, so the error can be
  // noticed no earlier than at the end.
  console.then([this] { install_spooler("cat >/dev/null; exit 1"); });
  console.then([&reads] { EXPECT_LT(reads, 100); });
  console.type("pp").expect_message("Printing Error ... Report Is Incomplete");
  run();
}

TEST_F(Listing, DiskNamesAndOutputsThatCannotBeOpened) {
  console.type("pdcon\r")
      .expect_message("Reserved Word ... Please Re-enter")
      .type("list\rp\ra.b\rp\rx{Esc}");
  // ".." is a directory and cannot be opened for writing. Each failure asks whether to go on, and
  // the third attempt must still lead back to the menu.
  for (int attempt = 0; attempt < 3; ++attempt) {
    console.type(attempt == 0 ? "p\r..\r" : "\r..\r");
    console.expect(24, 26, "Printing Error ... Continue With Program ?NO").type("y");
  }
  console.expect(9, 30, "PRINT THE REPORT");
  run();
  // LIST gets the extension that was not typed, and A.B keeps its own. The name given up with Esc
  // leaves no X file; that report goes to OUT.LST.
  EXPECT_THAT(files_in(), ElementsAre("A.B", "LIST.LST", "OUT.LST", "TVOCONT.dat", "TVOCONT.idx"));
}

TEST_F(Listing, ThePatternFillsOnePageAndAPrinterThatIsNotReadyGivesTheScreen) {
  const std::string first = repeat("-", 30) + "  LINE 1 of REPORT  " + repeat("-", 30);
  const std::string last = repeat("-", 29) + "  LINE 66 of REPORT  " + repeat("-", 30);
  console.type("c").expect(24, 26, "Report Width Is 80 Characters. Print Test Pattern? NO");
  // The printer path is changed between two patterns of one session, so it has to be looked up
  // afresh for the second. That one goes to the screen, and the printer file holds the first
  // alone.
  console.type("yp").then([] { set_env("TARVO_PRINTER", "none/printer"); });
  console.type("y\r").expect_message("Printer Not Ready - Please Check");
  console.expect(1, 1, first).type("\r").expect(1, 1, last).type("\rn");
  run();
  EXPECT_EQ(contents(outside("printer")), first + repeat("\r\n", 65) + last + "\r\n");
}

TEST_F(Listing, TheChannelSplitsLongLinesAndPassesFormFeeds) {
  ReportOutput output;
  const auto write = [&output] {
    ASSERT_TRUE(output.open_report());
    output.report_field(repeat("x", 400), 300);
    output.report_formfeed();
    output.close_report();
  };
  console.type("d\r");
  write();
  // The field cuts 400 characters to 300, and the channel breaks these after 256, which leaves 44
  // and the form feed on the second line.
  EXPECT_THAT(report(), ElementsAre(repeat("x", 256), repeat("x", 44) + '\f'));
  // On the screen the 300 characters run on over rows of 80. Three rows take 240, so the last 60
  // end in column 60 of row 4.
  console.type("s").expect(4, 59, "xx ").expect(24, 52, "CR for More").type("\r\r");
  write();
}

}  // namespace
}  // namespace tarvo::test
