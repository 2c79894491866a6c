/*
 * Describes the office guides form as constant data: where labels and fields stand, what may be
 * typed, and which layout and help file belong to it. The drawing code and the Add, Inquire,
 * Change and Delete operations read everything from guide_form, so a change to the form is made in
 * these tables.
 */
#include "logs/guides.h"
#include "maint/forms.h"

namespace tarvo::maint {
namespace {

constexpr std::string_view letters_and_digits = "Format:  Alphanumeric Characters";

// clang-format off
constexpr Label guide_labels[] = {
    {{2, 4}, "TARVO Office Guides"}, {{2, 24}, "Log"},
    {{5, 10}, "Office Guide Name:"}, {{5, 45}, "Use Frequency:"},
    {{8, 10}, "Area:"},
    {{10, 10}, "Contact/Author:"},
    {{13, 10}, "Filename:"},
    {{16, 7}, "Summary:"},
};

// The order here is the order in which Enter leads through the form, and it sets the field
// numbers: ogsum01 is sixth, so it gets first_typed_field + 5. Topics do not follow that order
// (Use Frequency has 29, Area after it 28), so a field that is moved keeps its own topic.
constexpr FormField guide_fields[] = {
    {.field = ogofgn, .at = {6, 10}, .width = 30, .input = "AA", .check = Check::required,
     .prompt = "Office Guide Name", .hint = any_character, .topic = 27, .number_at = {5, 7}},
    {.field = ogfreq, .at = {6, 52}, .width = 1, .input = "AN", .check = Check::required,
     .prompt = "Use Frequency", .hint = letters_and_digits, .topic = 29, .number_at = {5, 42}},
    {.field = ogarea, .at = {8, 17}, .width = 20, .input = "AA", .check = Check::required,
     .prompt = "Area/Department", .hint = any_character, .topic = 28, .number_at = {8, 7}},
    {.field = ogauthor, .at = {11, 10}, .width = 30, .input = "AN", .check = Check::required,
     .prompt = "Contact/Author", .hint = letters_and_digits, .topic = 30, .number_at = {10, 7}},
    {.field = ogfile, .at = {14, 10}, .width = 40, .input = "AA", .check = Check::required,
     .prompt = "Name Of Guide File", .hint = any_character, .topic = 31, .number_at = {13, 7}},
    {.field = ogsum01, .at = {17, 15}, .width = 55, .input = "AA",
     .prompt = "Guide Summary", .hint = any_character, .topic = 33, .number_at = {17, 12}},
    {.field = ogsum02, .at = {18, 15}, .width = 55, .input = "AA",
     .prompt = "Guide Summary", .hint = any_character, .topic = 34, .number_at = {18, 12}},
    {.field = ogsum03, .at = {19, 15}, .width = 55, .input = "AA",
     .prompt = "Guide Summary", .hint = any_character, .topic = 35, .number_at = {19, 12}},
};
// clang-format on

}  // namespace

// The extern declaration in forms.h has to be seen first. A constexpr object is otherwise local to
// its source file, and other files could not link to it.
constexpr FormDescription guide_form{
    .layout = og_record,
    .help_file = "tvoog.hlp",
    .screen_title = "OFFICE GUIDES SCREEN",
    .opening_message = {{12, 17}, "Opening Office Guides Data File .... Please Wait"},
    .key_label_width = 20,
    .labels = guide_labels,
    .fields = guide_fields,
};

}  // namespace tarvo::maint
