#include "logs/contacts.h"
#include "maint/forms.h"

namespace tarvo::maint {
namespace {

constexpr std::string_view letters_and_digits = "Format:  Alphanumeric Characters Only";
constexpr std::string_view ten_digits = "Format:  Numeric Only - 5550123456";

// clang-format off
constexpr Label contact_labels[] = {
    {{2, 4}, "TARVO Contact Log"},
    {{5, 7}, "Name:"}, {{5, 45}, "Firm Name:"},
    {{6, 25}, ","},
    {{8, 7}, "Address:"},
    {{11, 31}, ","},
    {{14, 10}, "Telephone:"}, {{14, 33}, "Fax:"}, {{14, 55}, "Service/Speciality:"},
    {{18, 7}, "Details:"},
};

constexpr FormField contact_fields[] = {
    {.field = contlname, .at = {6, 7}, .width = 18, .input = "A", .check = Check::required,
     .prompt = "Contact's Last Name", .hint = alpha_only, .topic = 27, .number_at = {5, 14}},
    {.field = contfname, .at = {6, 27}, .width = 12, .input = "A", .check = Check::required,
     .prompt = "Contact's First Name", .hint = alpha_only, .topic = 35, .number_at = {5, 16}},
    {.field = contmi, .at = {6, 40}, .width = 1, .input = "A",
     .prompt = "Contact's Middle Initial", .hint = alpha_only, .topic = 36, .number_at = {5, 18}},
    {.field = contfirm, .at = {6, 45}, .width = 30, .input = "AA", .check = Check::required,
     .prompt = "Contact's Firm Name", .hint = any_character, .topic = 28, .number_at = {5, 42}},
    {.field = contaddr01, .at = {9, 11}, .width = 30, .input = "AA",
     .prompt = "First Line Of Contact's Address", .hint = any_character,
     .topic = 37, .number_at = {9, 7}},
    {.field = contaddr02, .at = {10, 11}, .width = 30, .input = "AA",
     .prompt = "Second Line Of Contact's Address", .hint = any_character,
     .topic = 38, .number_at = {10, 7}},
    {.field = contcity, .at = {11, 11}, .width = 20, .input = "AN",
     .prompt = "Contact's Town/City", .hint = letters_and_digits,
     .topic = 29, .number_at = {11, 7}},
    // The record has room for a third character, which stays NUL.
    {.field = contstate, .at = {11, 38}, .width = 2, .input = "A",
     .prompt = "Contact's State/Province", .hint = alpha_only, .topic = 30, .number_at = {11, 34}},
    {.field = contzip, .at = {11, 47}, .width = 9, .input = "AA",
     .prompt = "Contact's Zip/Postal Code", .hint = any_character,
     .topic = 31, .number_at = {11, 42}},
    {.field = contnation, .at = {12, 11}, .width = 15, .input = "AN",
     .prompt = "Contact's Country", .hint = letters_and_digits, .topic = 32, .number_at = {12, 7}},
    {.field = conttel, .at = {15, 10}, .width = 12, .input = "F+", .picture = "999/999-9999",
     .prompt = "Contact's Voice Telephone #", .hint = ten_digits,
     .topic = 39, .number_at = {14, 7}},
    {.field = contfax, .at = {15, 33}, .width = 12, .input = "F+", .picture = "999/999-9999",
     .prompt = "Contact's FAX Telephone #", .hint = ten_digits, .topic = 40, .number_at = {14, 30}},
    {.field = conservice, .at = {15, 55}, .width = 20, .input = "AA", .check = Check::required,
     .prompt = "Contact's Service/Speciality", .hint = any_character,
     .topic = 33, .number_at = {14, 52}},
    {.field = contdetl01, .at = {18, 20}, .width = 55, .input = "AA",
     .prompt = "Other Contact Data", .hint = any_character, .topic = 41, .number_at = {18, 17}},
    {.field = contdetl02, .at = {19, 20}, .width = 55, .input = "AA",
     .prompt = "Other Contact Data", .hint = any_character, .topic = 42, .number_at = {19, 17}},
};
// clang-format on

// The three parts of the name share one label, so their numbers read (3/4/5).
constexpr Label name_number_marks[] = {
    {{5, 14}, "("}, {{5, 16}, "/"}, {{5, 18}, "/"}, {{5, 20}, ")"}};

}  // namespace

constexpr FormDescription contact_form{
    .layout = cont_record,
    .help_file = "tvocont.hlp",
    .screen_title = "CONTACT LOG SCREEN",
    .opening_message = {{12, 20}, "Opening Contact Data File .... Please Wait"},
    .key_label_width = 20,
    .labels = contact_labels,
    .fields = contact_fields,
    .number_marks = name_number_marks,
};

}  // namespace tarvo::maint
