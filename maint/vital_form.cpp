/*
 * Describes the vital records form as constant data for the shared form and operations code. Most
 * of the fields stand one row below their labels, while the detail lines have a single label above
 * both. The layout named in vital_form supplies the record number, the revision date and the
 * search keys, none of which is listed in the field table.
 */
#include "logs/vital_records.h"
#include "maint/forms.h"

namespace tarvo::maint {
namespace {

// clang-format off
constexpr Label vital_labels[] = {
    {{2, 4}, "TARVO Vital Records Log"},
    {{6, 9}, "Descriptive Name:"}, {{6, 45}, "Type Of Record:"},
    {{10, 9}, "Filename Of Record:"},
    {{14, 9}, "Priority:"}, {{14, 37}, "Status:"}, {{14, 55}, "Archived At:"},
    {{17, 7}, "Details:"},
};

// A field number takes two columns and stands three to the left of its label, or of the line
// itself for the details: 6 and 7 for a label at 9, 12 and 13 for a line at 15. That leaves one
// blank column between them. The detail lines are the only fields here not marked as required.
constexpr FormField vital_fields[] = {
    {.field = vrdescname, .at = {7, 9}, .width = 30, .input = "AN", .check = Check::required,
     .prompt = "Descriptive Name Of Record", .hint = alphanumeric_only,
     .topic = 28, .number_at = {6, 6}},
    {.field = vrtype, .at = {7, 52}, .width = 1, .input = "AN", .check = Check::required,
     .prompt = "Type Of Record", .hint = alphanumeric_only, .topic = 27, .number_at = {6, 42}},
    {.field = vrname, .at = {11, 9}, .width = 40, .input = "AA", .check = Check::required,
     .prompt = "Actual Filename Of Record", .hint = any_character,
     .topic = 29, .number_at = {10, 6}},
    {.field = vrpriority, .at = {15, 12}, .width = 1, .input = "AN", .check = Check::required,
     .prompt = "Priority/Importance Of Record", .hint = alphanumeric_only,
     .topic = 30, .number_at = {14, 6}},
    {.field = vrstatus, .at = {15, 40}, .width = 1, .input = "AN", .check = Check::required,
     .prompt = "Record Availability Status", .hint = alphanumeric_only,
     .topic = 31, .number_at = {14, 34}},
    {.field = vrarchived, .at = {15, 55}, .width = 20, .input = "AA", .check = Check::required,
     .prompt = "Where Record Is Archived", .hint = any_character,
     .topic = 32, .number_at = {14, 52}},
    {.field = vrdetl01, .at = {18, 15}, .width = 55, .input = "AA",
     .prompt = "Additional Record Information", .hint = any_character,
     .topic = 34, .number_at = {18, 12}},
    {.field = vrdetl02, .at = {19, 15}, .width = 55, .input = "AA",
     .prompt = "Additional Record Information", .hint = any_character,
     .topic = 35, .number_at = {19, 12}},
};
// clang-format on

}  // namespace

// Both tables have static storage, so the description can refer to them for as long as the program
// runs.
constexpr FormDescription vital_form{
    .layout = vr_record,
    .help_file = "tvovr.hlp",
    .screen_title = "VITAL RECORDS SCREEN",
    .opening_message = {{12, 17}, "Opening Vital Records Data File .... Please Wait"},
    .key_label_width = 20,
    .labels = vital_labels,
    .fields = vital_fields,
};

}  // namespace tarvo::maint
