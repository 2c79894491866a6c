#include "listing/reports.h"
#include "logs/contacts.h"

namespace tarvo::listing {
namespace {

constexpr std::string_view telephone = "999/999-9999";

constexpr Range contact_ranges[] = {
    {.label = "Service/Speciality", .field = conservice, .width = 20, .topic = 26},
    {.label = "Firm Name", .field = contfirm, .width = 30, .topic = 28},
    {.label = "Last Name", .field = contlname, .width = 18, .topic = 30},
    {.label = "Town/City", .field = contcity, .width = 20, .topic = 32},
    {.label = "State", .field = contstate, .width = 2, .topic = 34},
    {.label = "Zip Code", .field = contzip, .width = 9, .topic = 36},
    {.label = "Country", .field = contnation, .width = 15, .topic = 38},
    {.label = "Date Revised", .field = contrevise, .width = 6, .topic = 40},
    {.label = "Record Number", .field = contrecno, .width = 7, .topic = 42},
};

// clang-format off
constexpr DetailItem contact_detail[] = {
    value(1, 2, contrecno, recno_picture), value(1, 12, contlname), label(1, 30, ","),
        value(1, 32, contfname), value(1, 45, contmi), value(1, 50, contfirm),
    value(2, 2, contrevise, shown_date), value(2, 12, contaddr01),
    value(3, 12, contaddr02), label(3, 45, "TEL:"), value(3, 50, conttel, telephone),
        label(3, 63, "FAX:"), value(3, 68, contfax, telephone),
    value(4, 12, contcity), label(4, 32, ","), value(4, 34, contstate), value(4, 38, contzip),
    value(5, 12, contnation), label(5, 39, "Service/Speciality:"), value(5, 60, conservice),
    value(6, 12, contdetl01),
    value(7, 12, contdetl02),
};
// clang-format on

}  // namespace

constexpr ReportDescription contact_report{
    .layout = cont_record,
    .help_file = "tvocontl.hlp",
    .list_title = "Contact Log Listing",
    .key_label_width = 24,
    .report_key = 3,
    .ranges = contact_ranges,
    .chosen_range_attr = ATTR_BRIGHT_UNDERLINE,
    .report_title = "Contact Log Listing",
    .title_col = 30,
    .user_label = "",
    .detail = contact_detail,
    .group_field = contdetl02,
    .totals = {.label = "TOTAL CONTACT COUNT:", .count_col = 24, .count_picture = "ZZZ9"},
};

}  // namespace tarvo::listing
