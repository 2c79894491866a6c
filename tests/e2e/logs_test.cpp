/*
 * Runs the entry and report programs of each log on pseudoterminals and compares screens, files
 * and printer output with a sample. Logs repeats its tests for every sample and works out the
 * expected orders from the form's own fields; the tests after it use the contact log alone, for
 * trouble such as a full disk or a damaged index. Row 21 shows the record number, which the tests
 * wait for to keep in step.
 */
#include <sys/resource.h>

#include <regex>

#include "runtime/dates.h"
#include "runtime/text.h"
#include "tests/e2e/samples.h"
#include "tests/support/fixtures.h"
#include "tests/support/pair_audit.h"
#include "tests/support/pty_program.h"

namespace tarvo::test {
namespace {

constexpr std::string_view at_menu = " SELECT ";

class Logs : public FolderTest, public testing::WithParamInterface<Sample> {
 protected:
  // Each text field of records 1 to 3 holds one letter, in an order that differs from field to
  // field.
  static char letter(const field_def& field, int recno) {
    // At offset 1, records 1, 2 and 3 get C, A and B, so the order by that key is 2, 3, 1.
    return "ABC"[(field.offset + recno) % 3];
  }

  void add_three_records(PtyProgram& program) const {
    program.wait_for(at_menu).type("a");
    for (int recno = 1; recno <= 3; ++recno) {
      for (const auto& typed : form.fields) {
        const bool is_text = typed.field.type == FieldType::text;
        program.type(is_text ? std::string{letter(typed.field, recno), '\r'} : "1999\r");
      }
    }
    program.wait_for(21, 77, "4").type("{Esc}").wait_for(at_menu);
  }

  // The record numbers in the order of a key.
  static std::string order_of(const field_def& field) {
    std::string order = "123";
    if (field.type != FieldType::text) return order;
    std::ranges::sort(order, {}, [&](char recno) { return letter(field, recno - '0'); });
    return order;
  }

  // A key typed while the report runs would be dropped.
  static void print_to_disk(PtyProgram& listing) {
    listing.type("pd").wait_for("Output File Name").type("\r");
    listing.wait_until("the menu", [&] { return !listing.shows("Output File Name"); });
  }

  static std::string listed_numbers(const std::string& report) {
    std::string numbers;
    for (const std::string& line : dos_lines(report)) {
      // A record's line has its number in the eighth column after seven blanks; one digit is
      // enough for three records.
      if (line.size() > 8 && line.starts_with("       ") && line[7] != ' ') numbers += line[7];
    }
    return numbers;
  }

  // Each of these is initialised from the one above, so their order matters.
  const Sample& sample = GetParam();
  const maint::FormDescription& form = sample.form;
  const std::string base{form.layout.base_name};
};

TEST_P(Logs, ARecordIsStoredAndListedToTheByte) {
  PtyProgram entry({sample.program});
  entry.wait_for(at_menu).type('a' + sample.keys).wait_for(21, 77, "2").type("{Esc}{Esc}");
  ASSERT_EQ(entry.wait_for_exit(), 0);
  EXPECT_TRUE(entry.is_as_found());
  EXPECT_EQ(entry.text(), repeat(repeat(" ", 80) + '\n', 24));
  EXPECT_EQ(entry.cursor(), Place(2, 2));

  // Starts from zeros, so a byte that nothing below sets must be zero in the file too.
  std::string record(to_size(form.layout.reclen), '\0');
  record[0] = 1;
  record.replace(sample.date_offset, 6, pic_date("", stored_date));
  for (const auto& [offset, bytes] : sample.stored) record.replace(offset, bytes.size(), bytes);
  EXPECT_EQ(contents(base + ".dat"), record);

  make_file("tvouser.id", "J SMITH\x1a\r\n");
  PtyProgram listing({sample.listing()});
  print_to_disk(listing.wait_for(at_menu));
  listing.type("pp").wait_until("the printer",
                                [this] { return contents(outside("printer")).ends_with("\n"); });
  ASSERT_EQ(listing.type("x").wait_for_exit(), 0);
  std::string page =
      std::regex_replace(sample.report.substr(1), std::regex("MM/DD/YY"), pic_date("", shown_date));
  // Fills the page up to 67 line ends: a report with 20 gets 47 more. This comes before the next
  // step so that the added ones turn into CR LF as well.
  page += repeat("\n", 66 - static_cast<int>(std::ranges::count(page, '\n')) + 1);
  page = std::regex_replace(page, std::regex("\n"), "\r\n");
  // The disk file has six empty lines ahead of the page, the printer none.
  EXPECT_EQ(contents("OUT.LST"), repeat("\r\n", 6) + page);
  EXPECT_EQ(contents(outside("printer")), page);
}

TEST_P(Logs, RecordsAreFoundByEveryKeyChangedDeletedAndKept) {
  {
    PtyProgram program({sample.program});
    add_three_records(program);
    // The first key is under the bar at the start; after that, Down goes on from the key last
    // chosen.
    for (std::string choose_key = "\r"; const LogKey& key : form.layout.log_keys) {
      const std::string order = order_of(key.field);
      const std::string middle = key.field.type == FieldType::text ? "b\r" : "2\r";
      // Each letter occurs once in a field, so b finds the middle record of the order, and lower
      // case must match B.
      program.type('i' + choose_key + 'p' + middle).wait_for(21, 77, order.substr(1, 1));
      program.type("\r").wait_for(21, 77, order.substr(2, 1));
      program.type("\t\t").wait_for(21, 77, order.substr(0, 1)).type("{Esc}").wait_for(at_menu);
      program.type("i\re" + middle).wait_for(21, 77, order.substr(1, 1));
      program.type("\r").wait_for("No More Matching Records").type("\r{Esc}").wait_for(at_menu);
      choose_key = "{Down}\r";
    }
    program.type("cre3\r3")
        .wait_for(24, 39, "3_")
        .type("\rChanged\r{Esc}")
        .wait_for("Write Changes");
    program.type("y{Esc}").wait_for(at_menu).type("dre1\ry{Esc}{Esc}");
    ASSERT_EQ(program.wait_for_exit(), 0);
  }
  PtyProgram program({sample.program});
  // Record 1 is gone, so the order by number starts at 2 and goes on to the changed 3.
  program.wait_for(at_menu).type("irp\r").wait_for(21, 77, "2").type("\r").wait_for("CHANGED");
  EXPECT_EQ(audit_pair(base), 2);
}

TEST_P(Logs, AreListedInEveryKeyOrderAndUnderRangesWhileTheEntryProgramRuns) {
  PtyProgram entry({sample.program});
  add_three_records(entry);
  PtyProgram listing({sample.listing()});
  const auto print = [&listing] {
    print_to_disk(listing);
    return listed_numbers(contents("OUT.LST"));
  };
  listing.wait_for(at_menu);
  for (std::string choose_key = "s\r"; const LogKey& key : form.layout.log_keys) {
    listing.type(std::exchange(choose_key, "s{Down}\r"));
    EXPECT_EQ(print(), order_of(key.field)) << key.label;
  }
  const auto set_range = [&listing](const std::string& keys) {
    listing.type("r").wait_for("RANGE SELECTION").type(keys + "{Esc}").wait_for("PRINT THE REPORT");
  };
  listing.type("sr");
  set_range("{Up}\r2\r99999\r");
  EXPECT_EQ(print(), "23");
  // From b to b leaves one record, as each letter occurs once. The range 1 to 3 replaces 2 to
  // 99999, which could have shut that record out.
  set_range("\rb\rb\r{Up}\r1\r3\r");
  EXPECT_EQ(print().size(), 1U);
  set_range("{Up}{Up}\r000101\r000102\r");
  EXPECT_EQ(print(), "");
  listing.type("ps").wait_for("CR for More").type("{Esc}").wait_for("PRINT THE REPORT");
}

INSTANTIATE_TEST_SUITE_P(All, Logs, testing::ValuesIn(samples()));

using ContactLog = FolderTest;

TEST_F(ContactLog, ASecondEntryProgramIsRefusedWhileTheFirstGoesOn) {
  PtyProgram first({"tvocont"});
  first.wait_for(at_menu);
  PtyProgram second({"tvocont"});
  EXPECT_EQ(second.wait_for("TVOCONT.dat is in use elsewhere.").type("\r").wait_for_exit(), 1);
  // The refusal must leave the first program able to store.
  first.type('a' + samples()[0].keys).wait_for(21, 77, "2");
}

TEST_F(ContactLog, OnAFullDiskAddOffersTheValuesAgainAndHarmsNothing) {
  const auto limit_files = [] {
    // These 13060 bytes hold 40 records of 324 bytes and 100 bytes more, so the 41st fails
    // partway. The limit is set in the child and leaves the test itself free to write.
    const rlimit limit{324 * 40 + 100, 324 * 40 + 100};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  PtyProgram program({"tvocont"}, {.in_child = limit_files});
  program.wait_for(at_menu).type('a' + repeat(samples()[0].keys, 41)).wait_for("I/O ERROR");
  program.type("\r\r").wait_for(6, 7, "FEATHERSTONEHAUGHS, ANN_").wait_for(21, 76, "41");
  EXPECT_EQ(audit_pair("TVOCONT"), 40);
}

TEST_F(ContactLog, AFatalMessageCanBeReadAndTheShellWorks) {
  PtyProgram program({"tvocont"});
  program.wait_for(at_menu).type('a' + repeat(samples()[0].keys, 51)).wait_for(21, 76, "52");
  const std::string index = contents("TVOCONT.idx");
  // The index is cut short under the running program, so the next search cannot read it and has to
  // end with a message.
  make_file("TVOCONT.idx", index.substr(0, 608));
  program.type("{Esc}").wait_for(at_menu).type("ire1\r");
  EXPECT_EQ(program.wait_for_exit(), 1);
  EXPECT_EQ(program.row(23), "KX_readidx(fd_sys=0, lev=1, elt=0)=IOERROR");
  EXPECT_TRUE(program.is_as_found());
}

TEST_F(ContactLog, WithoutATerminalNoFileIsTouched) {
  // One column short of the 80 that the screen needs; the program must give up before it makes a
  // file.
  PtyProgram program({"tvocont"}, {.cols = 79});
  EXPECT_EQ(program.wait_for_exit(), 1);
  EXPECT_TRUE(files_in().empty());
}

}  // namespace
}  // namespace tarvo::test
