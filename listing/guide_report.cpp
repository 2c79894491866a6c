#include "listing/reports.h"
#include "logs/guides.h"

namespace tarvo::listing {
namespace {

constexpr Range guide_ranges[] = {
    {.label = "Office Guide Name", .field = ogofgn, .width = 30, .topic = 26},
    {.label = "Area", .field = ogarea, .width = 20, .topic = 28},
    {.label = "Filename", .field = ogfile, .width = 40, .topic = 30},
    {.label = "Use Frequency", .field = ogfreq, .width = 1, .topic = 32},
    {.label = "Contact/Author", .field = ogauthor, .width = 30, .topic = 34},
    {.label = "Last Revision Date", .field = ogrevise, .width = 6, .topic = 36},
    {.label = "Record Number", .field = ogrecno, .width = 7, .topic = 38},
};

// clang-format off
constexpr DetailItem guide_detail[] = {
    value(1, 2, ogrecno, recno_picture), value(1, 12, ogofgn), value(1, 44, ogarea),
        label(1, 67, "Frequency:"), value(1, 79, ogfreq),
    value(2, 2, ogrevise, shown_date), label(2, 12, "Contact/Author:"), value(2, 29, ogauthor),
    label(3, 12, "Filename:"), value(3, 29, ogfile),
    value(4, 12, ogsum01),
    value(5, 12, ogsum02),
    value(6, 12, ogsum03),
};
// clang-format on

}  // namespace

constexpr ReportDescription guide_report{
    .layout = og_record,
    .help_file = "tvoogl.hlp",
    .list_title = "TARVO Office Guides",
    .key_label_width = 22,
    .report_key = 2,
    .ranges = guide_ranges,
    .report_title = "Office Guides Log",
    .title_col = 32,
    .detail = guide_detail,
    .group_field = ogsum03,
    .totals = {.label = "TOTAL OFFICE GUIDES COUNT:", .count_col = 30, .count_picture = "ZZZ9"},
};

}  // namespace tarvo::listing
