#include "listing/reports.h"
#include "logs/property.h"

namespace tarvo::listing {
namespace {

constexpr std::string_view money = "$Z,ZZZ,ZZ9.99-";

constexpr Range property_ranges[] = {
    {.label = "Location Of Item", .field = pblocation, .width = 30, .topic = 26},
    {.label = "Descriptive Name", .field = pbitemname, .width = 40, .topic = 28},
    {.label = "Vendor", .field = pbvendor, .width = 30, .topic = 30},
    {.label = "Priority", .field = pbpriority, .width = 1, .topic = 32},
    {.label = "Year Acquired", .field = pbacqryear, .width = 4, .topic = 34},
    {.label = "Factory Make", .field = pbmake, .width = 20, .topic = 36},
    {.label = "Model", .field = pbmodel, .width = 20, .topic = 38},
    {.label = "Item Revision Date", .field = pbrevise, .width = 6, .topic = 40},
    {.label = "Record Number", .field = pbrecno, .width = 7, .topic = 42},
};

// clang-format off
constexpr DetailItem property_detail[] = {
    value(1, 2, pbrecno, recno_picture), value(1, 12, pbitemname), label(1, 68, "Priority:"),
        value(1, 79, pbpriority),
    value(2, 2, pbrevise, shown_date), value(2, 12, pblocation), value(2, 50, pbvendor),
    value(3, 12, pbmake), value(3, 34, pbmodel), value(3, 56, pbserialno),
        value(3, 76, pbacqryear, "9999"),
    label(4, 12, "Actual Cost:"), value(4, 25, pbactcost, money), label(4, 41, "Current Value:"),
        value(4, 57, pbcurvalue, money),
    value(5, 12, pbdetl01),
    value(6, 12, pbdetl02),
};
// clang-format on

constexpr Sum property_sums[] = {{pbactcost, 25, money}, {pbcurvalue, 57, money}};

}  // namespace

constexpr ReportDescription property_report{
    .layout = pb_record,
    .help_file = "tvopbl.hlp",
    .list_title = "TARVO Property Book Listing",
    .key_label_width = 22,
    .report_key = 2,
    .ranges = property_ranges,
    .report_title = "Property Book Listing",
    .title_col = 30,
    .detail = property_detail,
    .group_field = pbdetl02,
    .totals =
        {.label = "TOTAL ITEMS:", .count_col = 16, .count_picture = "ZZZ9", .sums = property_sums},
};

}  // namespace tarvo::listing
