/*
 * Holds the expected results for the four logs in one place, so that tests can loop over the logs
 * instead of repeating themselves. Each entry joins three views of one record: the keys that type
 * it, the bytes it must leave at given offsets, and the report that must list it. The keys are
 * partly in lower case, while the stored and listed text is in upper case, so the entries also pin
 * down that conversion. A change to a form's fields or to a report's layout has to be followed in
 * all three views.
 */
#include "tests/e2e/samples.h"

namespace tarvo::test {

using namespace std::string_literals;

// clang-format off
const std::vector<Sample>& samples() {
  // Built on the first call and then kept. The offsets follow the fields: FEATHERSTONEHAUGHS has
  // 18 letters from offset 4, which takes it right up to ANN at 22, so that name also tries a
  // field filled to its last byte. Values with NUL bytes carry the s suffix, as a plain literal
  // would be cut off at the first NUL. Blanks that end a report line stand in ordinary literals
  // between the raw ones, where they can be seen.
  static const std::vector<Sample> all = {
    {"tvocont", maint::contact_form, 'c',
     "Featherstonehaughs\rAnn\rq\rAcme & Co\r1 High St\rSuite 2\rRye\rny\r10580\rUSA\r"
     "5550123456\r\rLegal\rMet in May\rPays late\r",
     {{4, "FEATHERSTONEHAUGHS"}, {22, "ANN"}, {34, "Q"}, {35, "ACME & CO"}, {65, "1 HIGH ST"},
      {95, "SUITE 2"}, {125, "RYE"}, {145, "NY"}, {148, "10580"}, {157, "USA"},
      {172, "\0\0\0\x9c\x02\xad\xf4\x41"s}, {188, "LEGAL"}, {214, "MET IN MAY"},
      {269, "PAYS LATE"}},
     208, R"(
MM/DD/YY                     Contact Log Listing                        Page   1
J SMITH
________________________________________________________________________________
       1   FEATHERSTONEHAUGHS, ANN          Q    ACME & CO
 MM/DD/YY  1 HIGH ST
           SUITE 2                          TEL: 555/012-3456 FAX: 000/000-0000
           RYE                 , NY  10580
           USA                        Service/Speciality:  LEGAL
           MET IN MAY
           PAYS LATE


 TOTAL CONTACT COUNT:     1)"},

    {"tvopb", maint::property_form, 'p',
     "Desk, oak\rRoom 4\ra\rAcme\rWoodco\rD-9\rSN 0042\r1990\r1234.5\r.25\rScratched\r\r",
     {{4, "DESK, OAK"}, {44, "ROOM 4"}, {74, "A"}, {75, "ACME"}, {105, "WOODCO"}, {125, "D-9"},
      {145, "SN 0042"}, {162, "\xc6\x07"}, {164, "\0\x50\x9a\x44"s}, {168, "\0\0\x80\x3e"s},
      {178, "SCRATCHED"}},
     172, R"(
MM/DD/YY                     Property Book Listing                      Page   1
User ID:  J SMITH
________________________________________________________________________________
       1   DESK, OAK                                               Priority:  A
 MM/DD/YY  ROOM 4                                ACME
           WOODCO                D-9                   SN 0042             1990
           Actual Cost: $    1,234.50   Current Value:  $        0.25)" " " R"(
           SCRATCHED
)" "           " R"(


 TOTAL ITEMS:     1     $    1,234.50                   $        0.25 )"},

    {"tvovr", maint::vital_form, 'v',
     "Lease\rp\rlease.doc\r1\ra\rBank vault\rSigned\rKeep for ever\r",
     {{4, "P"}, {5, "LEASE"}, {35, "LEASE.DOC"}, {75, "1"}, {76, "A"}, {77, "BANK VAULT"},
      {103, "SIGNED"}, {158, "KEEP FOR EVER"}},
     97, R"(
MM/DD/YY                       Vital Records Log                        Page   1
User ID:  J SMITH
________________________________________________________________________________
       1   LEASE                             Priority:  1       Record Type:  P
 MM/DD/YY  LEASE.DOC                                 Loc:  BANK VAULT
           SIGNED                                                    Status:  A
           KEEP FOR EVER


 TOTAL RECORD COUNT:       1)"},

    {"tvoog", maint::guide_form, 'o',
     "Post room\rd\rClerical\rB. Jones\rpost.txt\rOpen\rSort\rDeliver\r",
     {{4, "POST ROOM"}, {34, "CLERICAL"}, {54, "D"}, {55, "B. JONES"}, {85, "POST.TXT"},
      {131, "OPEN"}, {186, "SORT"}, {241, "DELIVER"}},
     125, R"(
MM/DD/YY                       Office Guides Log                        Page   1
User ID:  J SMITH
________________________________________________________________________________
       1   POST ROOM                       CLERICAL               Frequency:  D
 MM/DD/YY  Contact/Author:  B. JONES
           Filename:        POST.TXT
           OPEN
           SORT
           DELIVER


 TOTAL OFFICE GUIDES COUNT:     1)"},
  };
  // The vector lives until the program ends, so callers may keep references to its entries.
  return all;
}
// clang-format on

}  // namespace tarvo::test
