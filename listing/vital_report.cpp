#include "listing/reports.h"
#include "logs/vital_records.h"

namespace tarvo::listing {
namespace {

constexpr Range vital_ranges[] = {
    {.label = "Descriptive Name", .field = vrdescname, .width = 30, .topic = 26},
    {.label = "Type Of Record", .field = vrtype, .width = 1, .topic = 28},
    {.label = "Priority", .field = vrpriority, .width = 1, .topic = 30},
    {.label = "Status", .field = vrstatus, .width = 1, .topic = 32},
    {.label = "Filename Of Record", .field = vrname, .width = 40, .topic = 34},
    {.label = "Archived At", .field = vrarchived, .width = 20, .topic = 36},
    {.label = "Last Revision Date", .field = vrrevised, .width = 6, .topic = 38},
    {.label = "Record Number", .field = vrecno, .width = 7, .topic = 40},
};

// clang-format off
constexpr DetailItem vital_detail[] = {
    value(1, 2, vrecno, recno_picture), value(1, 12, vrdescname), label(1, 46, "Priority:"),
        value(1, 57, vrpriority), label(1, 65, "Record Type:"), value(1, 79, vrtype),
    value(2, 2, vrrevised, shown_date), value(2, 12, vrname), label(2, 54, "Loc:"),
        value(2, 60, vrarchived),
    value(3, 12, vrdetl01), label(3, 70, "Status:"), value(3, 79, vrstatus),
    value(4, 12, vrdetl02),
};
// clang-format on

}  // namespace

constexpr ReportDescription vital_report{
    .layout = vr_record,
    .help_file = "tvovrl.hlp",
    .list_title = "TARVO Vital Records Listing",
    .key_label_width = 24,
    .report_key = 3,
    .ranges = vital_ranges,
    .report_title = "Vital Records Log",
    .title_col = 32,
    .detail = vital_detail,
    .group_field = vrdetl02,
    .totals = {.label = "TOTAL RECORD COUNT:", .count_col = 24, .count_picture = "ZZZZ9"},
};

}  // namespace tarvo::listing
