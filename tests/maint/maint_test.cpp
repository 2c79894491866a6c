/*
 * Works through the maintenance screens key by key and then looks at the records in the data file
 * itself. Keys, expected screen text and actions are queued first, and maintain_log() plays them
 * from the opening of the log to its closing. Adding, changing and deleting are followed by checks
 * of what reached the file, what was left alone, and what is shown when the disk fails. Records
 * that one session stores are found again by the next within the same test.
 */
#include "maint/maint.h"

#include <filesystem>

#include "logs/contacts.h"
#include "logs/property.h"
#include "logs/record.h"
#include "maint/forms.h"
#include "platform/clock.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/log_screen.h"

namespace tarvo::test {
namespace {

using namespace maint;

// The keys that fill one contact form, with an Enter for each of its 15 fields, numbered 3 to 17
// on the screen. The nine after the firm name end that field and skip the eight from the address
// to the fax number.
std::string contact(const std::string& last_name, const std::string& first_name = "Ann") {
  return last_name + '\r' + first_name + "\r\rAcme" + repeat("\r", 9) + "Legal\r\r\r";
}

class Maintenance : public LogScreenTest {
 protected:
  // Runs the program on the keys typed so far, and leaves it from the menu.
  void run(const FormDescription& form = contact_form) {
    // The "x" is queued last, so the script has to be back at the menu by then. Tests of a failing
    // program call maintain_log() themselves.
    console.type("x");
    EXPECT_TRUE(maintain_log(form));
  }

  // Reads the record at a position counted from 0 straight from the data file, without the index,
  // so the check does not depend on the code under test. A position beyond the end of the file
  // makes copy() throw.
  static Record stored(const LogLayout& layout, int place) {
    Record record(layout);
    contents(std::string(layout.base_name) + ".dat")
        .copy(record.bytes().data(), record.bytes().size(), to_size(place * layout.reclen));
    return record;
  }

  void add_three_contacts() {
    // Two records share the name SMITH, and one in between sorts before both. Searches by name
    // thus meet duplicates, and the order by name differs from the order by number.
    console.type("a" + contact("Smith") + contact("Jones") + contact("Smith", "Bob") + "{Esc}");
  }
};

TEST_F(Maintenance, TheFormDuringChange) {
  console.type(
      "aSmith\rAnn\rq\rAcme Inc\r1 High "
      "St\r\rRye\rny\r10580\rUSA\r5550123456\r\rLegal\rx\ry\r{Esc}");
  console.type("crp\r").then([this] {
    // Dropping 81 characters removes the last screen row, 80 columns and its line end. The line
    // break in front matches the one that opens the raw string.
    EXPECT_EQ('\n' + console.text().substr(0, console.text().size() - 81), R"(
                                                                                
   TARVO Contact Log                                                 03/15/91   
                                                                                
   ╔════════════════════════════════════════════════════════════════════════╗   
   ║  Name:  (3/4/5)                      6 Firm Name:                      ║   
   ║  SMITH             , ANN          Q    ACME INC                        ║   
   ║                                                                        ║   
   ║  Address:                                                              ║   
   ║   7  1 HIGH ST                                                         ║   
   ║   8                                                                    ║   
   ║   9  RYE                 ,  10  NY  11   10580                         ║   
   ║  12  USA                                                               ║   
   ║                                                                        ║   
   ║  13 Telephone:          14 Fax:               15 Service/Speciality:   ║   
   ║     555/012-3456           000/000-0000          LEGAL                 ║   
   ║                                                                        ║   
   ║                                                                        ║   
   ║  Details:  16 X                                                        ║   
   ║            17 Y                                                        ║   
   ╚════════════════════════════════════════════════════════════════════════╝   
    Revised:  03/15/91                                 Record Number:       1   
                                                                                
                      Add  Inquire  CHANGE  Delete  eXit                        
 F1 Help   Esc Write   Number Select: __                                CHANGE  
)");
  });
  console.type("18\r").expect_message("Valid Responses Are 1 Thru 17 Or Esc");
  // Enter takes the offered NO, so nothing is written and the form is shown empty again.
  console.type("{Esc}").expect(24, 26, " Write Changes Back To File? NO ").type("\r{Esc}");
  console.expect(5, 7, "Name:           ").expect(6, 7, "__________________,");
  run();
}

TEST_F(Maintenance, AddNumbersAndDatesEachRecordAndEscDropsIt) {
  console.type("a").expect(21, 71, "      1").expect(21, 15, "03/15/91");
  console.expect(22, 5, "Contact's Last Name").expect(22, 40, "Format:  Alpha Characters Only");
  // A record needs a last name: Enter on the empty field is refused and the cursor stays there.
  console.type("\t\r").expect_message("Data Invalid - Please Re-Enter");
  // Tab goes back to the last name, where two steps to the right and an "i" turn SMYTH into SMITH.
  // contact("") then accepts that name with its first Enter.
  console.type("Smyth\r\t{Right}{Right}i" + contact(""));
  console.expect(21, 71, "      2").type("Half\rDone\r{Esc}");
  run();
  // One record is 324 bytes, so the second, given up after two fields, has left nothing in the
  // file.
  EXPECT_EQ(contents("TVOCONT.dat").size(), 324U);
  EXPECT_EQ(stored(cont_record, 0).text(contlname), "SMITH");
}

TEST_F(Maintenance, InquireBrowsesWithinAnExactMatchOrThroughTheLog) {
  add_three_contacts();
  // An exact search does not take SMIT for SMITH. The refused text stays in the field, so End and
  // one letter complete it.
  console.type("ilesmit\r").expect_message("Record Does Not Exist");
  // Enter steps forwards and Tab backwards. After an exact search both stay among the equal names,
  // so Tab from the first SMITH finds no more matches although JONES comes before it.
  console.type("{End}h\r").expect(6, 27, "ANN").type("\r").expect(6, 27, "BOB").type("x\t\t");
  console.expect_message("No More Matching Records").type("{Esc}");
  // No name begins with K, so the search stops at the next one in order, SMITH. Here the whole log
  // can be walked, and Tab reaches JONES and then its top.
  console.type("ilpk\r").expect(21, 77, "1").type("\t").expect(6, 7, "JONES").type("\t");
  console.expect_message("Top of File")
      .type("{Down}s\r\r\r")
      .expect_message("End of File")
      .type("{Esc}");
  run();
}

TEST_F(Maintenance, ChangeWritesOnlyAfterYesAndDatesTheRecord) {
  add_three_contacts();
  // The clock moves on after the records were added, so the date in each record shows whether it
  // was written again.
  console.then([] { platform::set_clock(platform::DateTime{2026, 12, 26}); });
  console.type("cre1\r3\rX\r{Esc}n");
  // Enter in the last field, 17, goes on to the last name. "B" overtypes one letter and makes
  // BONES of JONES, while "lost" is cut off by Esc before Enter and must not reach the record.
  console.type("2\r17\rlast\r").expect(22, 5, "Contact's Last Name").type("B\rlost{Esc}y{Esc}");
  run();
  EXPECT_EQ(stored(cont_record, 0).text(contlname), "SMITH");
  EXPECT_EQ(stored(cont_record, 0).text(contrevise), "910315");
  const Record changed = stored(cont_record, 1);
  EXPECT_EQ(changed.text(contlname), "BONES");
  EXPECT_EQ(changed.text(contfname), "ANN");
  EXPECT_EQ(changed.text(contdetl02), "LAST");
  EXPECT_EQ(changed.text(contrevise), "261226");
}

TEST_F(Maintenance, DeleteAsksFirstAndFreesTheHighestNumber) {
  add_three_contacts();
  console.type("dre3\r").expect(24, 26, "Really Delete This Record ? NO").type("\r");
  // The first Enter finds record 3 again after the refusal, "y" deletes it, and the next Enter
  // shows that it is gone.
  console.type("\ry\r").expect_message("Record Does Not Exist").type("{Esc}");
  // A new number is one above the highest in the log, so deleting the last record makes 3 free
  // again.
  console.type("a").expect(21, 77, "3").type("{Esc}");
  run();
}

TEST_F(Maintenance, ARefusedValueNeverEntersTheRecord) {
  // The last Enter leaves the year empty, which is outside the range, so the year cannot be
  // skipped in a new record.
  console.type("aDesk\rHall\r1\rAcme\r\r\r\r\r")
      .expect_message("Valid Responses Are 1900 Thru 2100");
  // The amount is one digit too wide for its place on the form, and a question mark takes the
  // place of the leading digit, so the cut number cannot be mistaken for a real one.
  console.type("2100\r12345678\r").expect(15, 24, "?2,345,678.00").type("\r\r\r{Esc}");
  console.type("cre1\r10\r1899\r").expect_message("Valid Responses Are 1900 Thru 2100");
  // The refused 1899 is only on the screen. Tab leaves the field and brings back 2100 from the
  // record, and Esc later does the same for the refused vendor.
  console.expect(13, 71, "1899").type("\t").expect(13, 71, "2100").type("\t\t\t{Down}\r");
  console.expect_message("Data Invalid - Please Re-Enter").type("{Esc}").expect(9, 45, "ACME ");
  console.type("y{Esc}");
  run(property_form);
  EXPECT_EQ(stored(pb_record, 0).integer(pbacqryear), 2100);
  EXPECT_EQ(stored(pb_record, 0).text(pbvendor), "ACME");
}

TEST_F(Maintenance, AddEndsWhenNoRecordNumberIsToBeHad) {
  add_three_contacts();
  // 400 bytes hold one record of 324 and part of the second. The number for a new record then
  // cannot be found, and Add must return to the menu instead of showing a form.
  console.then([] { std::filesystem::resize_file("TVOCONT.dat", 400); });
  console.type("a").expect_message("I/O ERROR").expect(23, 23, "ADD");
  run();
}

TEST_F(Maintenance, AFailureToOpenOrCloseIsShownOnceAndFailsTheProgram) {
  std::filesystem::create_directory("TVOVR.idx");
  console.expect(4, 3, "VITAL RECORDS SCREEN").expect(12, 17, "Opening Vital Records Data File");
  // The program ends by itself when a log cannot be opened, so no key for the menu is queued in
  // this test.
  console.expect_message("Screen Error -3");
  EXPECT_FALSE(maintain_log(vital_form));

  make_file("TVOOG.idx", "something else entirely");
  console.expect_message("ERROR: TVOOG.idx does not appear to be a KALDRIX file!");
  EXPECT_FALSE(maintain_log(guide_form));

  set_disk_fault([](std::string_view, Transfer transfer) { return transfer == Transfer::sync; });
  console.expect_message("I/O ERROR");
  EXPECT_FALSE(maintain_log(contact_form));
  // A new log that could not be secured on the disk must not leave its index behind, or the next
  // start would take it for a complete one.
  EXPECT_FALSE(std::filesystem::exists("TVOCONT.idx"));
}

TEST_F(Maintenance, EveryChangeIsOnTheDiskBeforeTheNextKeyIsAwaited) {
  std::string synced;
  bool failing = false;
  set_disk_fault([&](std::string_view name, Transfer transfer) {
    // Names are collected in the order of the syncs, which makes the order itself part of the
    // test.
    if (transfer == Transfer::sync) synced.append(name).append(" ");
    return failing && transfer == Transfer::sync;
  });
  const auto expect_synced = [&](const char* names) {
    // exchange() empties the list at each check, so a check sees only the syncs since the one
    // before it.
    console.then([&synced, names] { EXPECT_EQ(std::exchange(synced, ""), names); });
  };
  // Creating the log also syncs the directory, the ".", so that the new names are on the disk as
  // well as the contents. Later changes need only the two files, data first.
  expect_synced("TVOCONT.dat TVOCONT.idx . ");
  for (const std::string& keys :
       std::vector<std::string>{'a' + contact("Smith"), "cre1\r3\rX\r{Esc}y", "dre1\ry"}) {
    console.type(keys);
    expect_synced("TVOCONT.dat TVOCONT.idx ");
    // Esc is queued after the check, so the syncs must be done while the form is still waiting,
    // not when it is left.
    console.type("{Esc}");
  }

  // The record is in the log all the same, so it is not offered a second time.
  console.then([&] { failing = true; }).type('a' + contact("Jones"));
  console.expect_message("I/O ERROR ... The Change May Not Be On The Disk");
  // The form is empty and offers number 2, so the record counts as added despite the message.
  // Leaving the program syncs once more, fails again and returns false.
  console.expect(21, 77, "2").expect(6, 7, "___").type("{Esc}x").expect_message("I/O ERROR");
  EXPECT_FALSE(maintain_log(contact_form));
}

TEST_F(Maintenance, TabWithNoRecordToStepFromFindsNone) {
  add_three_contacts();
  // The records are stored in a session of their own, so the next one starts without a current
  // record for Tab to step from.
  run();
  for (const std::string operation : {"i", "c", "d"}) {
    console.type(operation + "rp\t").expect_message("Record Does Not Exist");
    // No number is 9 or higher, so the search runs off the end. It must not leave a position
    // behind, or the next Tab would show a record that was not asked for.
    console.type("9\r").expect_message("End of File");
    console.type("\t").expect_message("Record Does Not Exist").type("{Esc}");
  }
  run();
}

TEST_F(Maintenance, AnAmountIsOfferedAsItWasTyped) {
  console.type("aDesk\rHall\r1\rAcme\r\r\r\r1990\r2000.10\r.000000000123\r\r\r{Esc}");
  // The amount 2000.10 is offered without its last zero, not rounded or padded to two decimals.
  // The second Enter after 2500.00 accepts the tiny current value as offered, and that must not
  // turn it into 0.00.
  console.type("cre1\r11\r").expect(15, 24, "2000.1_").type("2500.00\r\r{Esc}y{Esc}");
  run(property_form);
  EXPECT_EQ(stored(pb_record, 0).real(pbactcost), 2500);
  EXPECT_EQ(stored(pb_record, 0).real(pbcurvalue), .000000000123F);
}

}  // namespace
}  // namespace tarvo::test
