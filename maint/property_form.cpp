/*
 * Describes the property book form as constant data, which the shared form and operations code
 * reads through property_form. Labels and fields are separate tables tied together only by their
 * screen positions, so moving a field also means moving its label and its number_at.
 */
#include "logs/property.h"
#include "maint/forms.h"

namespace tarvo::maint {
namespace {

constexpr std::string_view an_amount = "Format:  (example, 2000.00)";

// clang-format off
constexpr Label property_labels[] = {
    {{2, 4}, "TARVO Property Book Log"},
    {{5, 10}, "Item Descriptive Name:"},
    {{7, 10}, "Location Of Item:"},
    {{9, 10}, "Priority:"}, {{9, 36}, "Vendor:"},
    {{11, 10}, "Make:"}, {{11, 47}, "Model:"},
    {{13, 10}, "Serial No:"}, {{13, 55}, "Year Acquired:"},
    {{15, 10}, "Actual Cost:"}, {{15, 46}, "Current Value:"},
    {{17, 7}, "Details:"},
};

// Fields run row by row, left to right, which is also the order of Enter and of the field numbers.
// A search looks here for the field of the chosen key and falls back on the record number when it
// finds none, so a field that serves as a log key has to stay in the table. Where there is a
// picture, its length equals the width: "$Z,ZZZ,ZZ9.99" has 13 characters, "9999" has 4. A changed
// picture needs a new width, and free columns to its right.
constexpr FormField property_fields[] = {
    {.field = pbitemname, .at = {5, 34}, .width = 40, .input = "AA", .check = Check::required,
     .prompt = "Descriptive Item Name", .hint = any_character, .topic = 27, .number_at = {5, 7}},
    {.field = pblocation, .at = {7, 30}, .width = 30, .input = "AA", .check = Check::required,
     .prompt = "Location Of Item", .hint = any_character, .topic = 28, .number_at = {7, 7}},
    {.field = pbpriority, .at = {9, 21}, .width = 1, .input = "AN", .check = Check::required,
     .prompt = "Priority/Importance Of Item", .hint = alphanumeric_only,
     .topic = 29, .number_at = {9, 7}},
    {.field = pbvendor, .at = {9, 45}, .width = 30, .input = "AA", .check = Check::required,
     .prompt = "Vendor Acquired Item From", .hint = any_character,
     .topic = 30, .number_at = {9, 33}},
    {.field = pbmake, .at = {11, 17}, .width = 20, .input = "AA",
     .prompt = "Factory Make Of Item", .hint = any_character, .topic = 31, .number_at = {11, 7}},
    {.field = pbmodel, .at = {11, 55}, .width = 20, .input = "AA",
     .prompt = "Model Of Item", .hint = any_character, .topic = 32, .number_at = {11, 44}},
    {.field = pbserialno, .at = {13, 22}, .width = 16, .input = "AA",
     .prompt = "Serial Number", .hint = any_character, .topic = 34, .number_at = {13, 7}},
    {.field = pbacqryear, .at = {13, 71}, .width = 4, .input = "I+", .check = Check::year,
     .picture = "9999",
     .prompt = "Year Item Was Acquired", .hint = "Format:  4-digit Year - 1990",
     .topic = 35, .number_at = {13, 52}},
    {.field = pbactcost, .at = {15, 24}, .width = 13, .input = "F+", .picture = "$Z,ZZZ,ZZ9.99",
     .prompt = "Actual Original Cost", .hint = an_amount, .topic = 36, .number_at = {15, 7}},
    {.field = pbcurvalue, .at = {15, 62}, .width = 13, .input = "F+", .picture = "$Z,ZZZ,ZZ9.99",
     .prompt = "Actual Current Value", .hint = an_amount, .topic = 37, .number_at = {15, 43}},
    {.field = pbdetl01, .at = {18, 15}, .width = 55, .input = "AA",
     .prompt = "Additional Details", .hint = any_character, .topic = 38, .number_at = {18, 12}},
    {.field = pbdetl02, .at = {19, 15}, .width = 55, .input = "AA",
     .prompt = "Additional Details", .hint = any_character, .topic = 39, .number_at = {19, 12}},
};
// clang-format on

}  // namespace

// key_label_width is the width to which begin_search pads the key names in its pick list. The
// opening message is placed in the splash window, not on the form: its 48 characters from column
// 17 end in column 64.
constexpr FormDescription property_form{
    .layout = pb_record,
    .help_file = "tvopb.hlp",
    .screen_title = "PROPERTY BOOK SCREEN",
    .opening_message = {{12, 17}, "Opening Property Book Data File .... Please Wait"},
    .key_label_width = 21,
    .labels = property_labels,
    .fields = property_fields,
};

}  // namespace tarvo::maint
