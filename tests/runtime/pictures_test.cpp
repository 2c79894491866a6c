/*
 * Checks the conversion of numbers and dates to text by picture, the reading of dates from free
 * text, and the padding of record fields. Most tests are tables of a value, a picture and the text
 * expected, and the functions return their result instead of drawing it. Dates are text in the
 * order year, month, day; an empty one stands for the current day, which the fixture holds at 15
 * March 1991.
 */
#include <cmath>

#include "runtime/dates.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "tests/support/fixtures.h"

namespace tarvo::test {
namespace {

using namespace std::string_literals;

template <class Value>
struct Case {
  Value value;
  const char* picture;
  const char* shown;
};

TEST(NumberPictures, Reals) {
  // A 9 shows its digit even when zero, a Z blanks leading zeros. A ? in front marks a value that
  // does not fit, as 1e7 in seven digits, or a minus without a sign in the picture. Rounding comes
  // first: 999.999 needs the thousands place and gives 1,000.00.
  const Case<double> cases[] = {{5550123456, "999/999-9999", "555/012-3456"},
                                {123, "999/999-9999", "000/000-0123"},
                                {1234.5, "$Z,ZZZ,ZZ9.99", "$    1,234.50"},
                                {5, "$Z,ZZZ,ZZ9.99", "$        5.00"},
                                {-1234.5, "$Z,ZZZ,ZZ9.99-", "$    1,234.50-"},
                                {999.999, "Z,ZZ9.99-", "1,000.00 "},
                                {-1234.5, "$Z,ZZZ,ZZ9.99", "?    1,234.50"},
                                {1e7, "$Z,ZZZ,ZZ9.99", "?0,000,000.00"},
                                {0.5, "ZZZ.99", "  0.50"},
                                {-0.0, "ZZ9", "  0"},
                                {-7, "+ZZ9", "  -7"},
                                {7, "+zz9", "  +7"},
                                {-7, "ZZZ-", "  7-"},
                                {1e300, "9", "?"},
                                {INFINITY, "Z9.9", "?9.0"},
                                {NAN, "999", "?99"}};
  for (const auto& c : cases) EXPECT_EQ(pic_double(c.value, c.picture), c.shown) << c.value;
}

TEST(NumberPictures, IntegersAndMoney) {
  // The digits fill the picture from the right and the point is only inserted, so 12345 in ZZ9.99
  // gives 123.45. A minus takes a blanked place: -5 fits in ZZZ9, but -1234 leaves none and is
  // marked. INT32_MIN has no positive counterpart in 32 bits, so simply negating it would
  // overflow.
  const Case<std::int32_t> integers[] = {{12345678, "ZZZZZZ9", "?345678"},
                                         {-5, "ZZZ9", "  -5"},
                                         {0, "ZZZ9", "   0"},
                                         {-1234, "ZZZ9", "?234"},
                                         {50, "ZZZ.99", "   .50"},
                                         {150, "ZZ9.ZZ", "  1.5 "},
                                         {12345, "ZZ9.99", "123.45"},
                                         {INT32_MIN, "ZZZZZZZZZZ9", "-2147483648"}};
  for (const auto& c : integers) EXPECT_EQ(pic_long(c.value, c.picture), c.shown) << c.value;
  // Amounts are in cents, and the $ moves up to the first digit instead of staying at the left as
  // in pic_double. Brackets appear for negative amounts and leave a blank otherwise.
  const Case<std::int32_t> money[] = {{1250, "$Z,ZZ9.99", "   $12.50"},
                                      {-1250, "($ZZZ9.99)", "  ($12.50)"},
                                      {1250, "($ZZZ9.99)", "   $12.50 "}};
  for (const auto& c : money) EXPECT_EQ(pic_money(c.value, c.picture), c.shown) << c.value;
}

TEST(NumberPictures, PlainTextForEditing) {
  // The second number limits the length. Cutting 123.456 to four characters would end in a point,
  // so that is dropped too.
  const std::tuple<double, int, const char*> cases[] = {
      {12.5, 9, "12.5"}, {100, 9, "100"}, {0, 9, "0"}, {123.456, 4, "123"}, {1e300, 1, "1"}};
  for (const auto& [value, n, text] : cases) EXPECT_EQ(dbl_to_str(value, n), text);
}

using Dates = ScreenTest;

TEST_F(Dates, Pictures) {
  // A blank in the date counts as a zero. Month 13 returns the text unchanged, but 31 February is
  // formatted, since the day is not checked against the month. HH:NN is filled in only when the
  // date is empty. A third D is plain text, so DDDTT gives 02Dnd.
  const Case<const char*> cases[] = {
      {"880512", "MM/DD/YY", "05/12/88"},
      {"880512", "DDTT MMMMMMMMM YYYY", "12th May 1988"},
      {"880902", "WWW WW WWWWWWWWW MMM DDDTT", "Fri 05 Friday Sep 02Dnd"},
      {"691231", "WWW TT", "??? st"},
      {"88 512", "DD.MM.", "12.05."},
      {"88A512", "MM/DD/YY", "88"},
      {"881305", "MM/DD/YY", "881305"},
      {"880231", "MM/DD/YY HH:NN", "02/31/88 HH:NN"},
      {"", "YYMMDD HH:NN WWW", "910315 14:05 Fri"}};
  for (const auto& c : cases) EXPECT_EQ(pic_date(c.value, c.picture), c.shown);
  // Days count from Sunday as 0: 1 January 1970 was a Thursday, 4. A year may have two digits or
  // four.
  EXPECT_EQ(week_day(70, 1, 1), 4);
  EXPECT_EQ(week_day(2024, 3, 1), 5);
}

TEST_F(Dates, AreCheckedAndReadFromFreeText) {
  // Year 00 counts as a leap year, as 88 does and 89 does not.
  for (const char* date : {"000229", "880229", "991231"}) EXPECT_TRUE(valid_date(date)) << date;
  for (const char* date : {"890229", "880100", "8805a1", "881301", "88051"}) {
    EXPECT_FALSE(valid_date(date)) << date;
  }
  using enum DateOrder;
  // A missing year is taken from the current date, so 5/12 becomes 910512. Text that makes no
  // date, or an order outside the three known ones, returns the text unchanged; an empty text
  // gives today whatever the order.
  const std::tuple<const char*, DateOrder, const char*> cases[] = {
      {"May 12, 1988", month_day_year, "880512"},
      {"5/12", month_day_year, "910512"},
      {"3rd of DEC 90", day_month_year, "901203"},
      {"1988-5-2", year_month_day, "880502"},
      {"13/13/88", day_month_year, "13/13/88"},
      {"", month_day_year, "910315"},
      {"5/12/88", DateOrder{3}, "5/12/88"},
      {"5/12/88", DateOrder{-1}, "5/12/88"},
      {"", DateOrder{3}, "910315"}};
  for (const auto& [text, order, date] : cases) EXPECT_EQ(norm_date(text, order), date);
}

TEST(RecordFields, ArePaddedWithNulsAndHaveNoTerminatorWhenFull) {
  std::string record = "-------";
  // The span covers bytes 1 to 5 of seven, so the dashes at both ends show that nothing is written
  // outside the field.
  put_field(std::span(record).subspan(1, 5), "ABC");
  EXPECT_EQ(record, "-ABC\0\0-"s);
  put_field(std::span(record).subspan(1, 5), "ABCDEFG");
  EXPECT_EQ(record, "-ABCDE-");
  EXPECT_EQ(get_field("AB\0XY"s), "AB");
  // Trimming takes blanks but not the tab, and upper case leaves \xE9 alone.
  EXPECT_EQ(trim(" a\xE9\t ", trim_left | trim_right | trim_upcase), "A\xE9\t");
  EXPECT_EQ(trim("   "), "");
}

}  // namespace
}  // namespace tarvo::test
