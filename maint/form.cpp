/*
 * Paints the entry form and a record's values at fixed rows and columns, keeping no state of its
 * own. draw_form lays down the box and labels, clear_fields marks the places for values, and
 * show_record or show_field writes the values over them. The record number and revision date are
 * built on demand, because their position in the record depends on each form's layout.
 */
#include "maint/form.h"

#include "runtime/dates.h"
#include "runtime/draw.h"
#include "runtime/text.h"

namespace tarvo::maint {
namespace {

constexpr Label common_labels[] = {{{21, 5}, "Revised:"}, {{21, 56}, "Record Number:"}};
constexpr int prompt_row = 22;

void draw_labels(std::span<const Label> labels) {
  for (const auto& [at, text] : labels) print_at(at.row, at.col, ATTR_BRIGHT, text);
}

void draw_form_frame() {
  print_at(2, 70, ATTR_BRIGHT, pic_date("", shown_date));
  draw_box(4, 4, ATTR_BRIGHT, 17, 74, double_line);
  draw_labels(common_labels);
}

void fill_field(const FormField& field, int attr, char ch) {
  repeat_char(field.at.row, field.at.col, attr, field.width, ch);
}

}  // namespace

FormField recno_field(const FormDescription& form) {
  // Also serves as the input field of a search whose key is not among the form's typed fields,
  // hence the input rule and help topic that revised_field goes without.
  return {.field = form.layout.recno(),
          .at = {21, 71},
          .width = 7,
          .input = "L",
          .picture = recno_picture,
          .topic = 26};
}

FormField revised_field(const FormDescription& form) {
  return {.field = form.layout.revised, .at = {21, 15}, .width = 8, .picture = shown_date};
}

void draw_form(const FormDescription& form) {
  draw_form_frame();
  draw_labels(form.labels);
}

void clear_fields(const FormDescription& form) {
  for (const FormField& field : form.fields) fill_field(field, ATTR_UNDERLINE, '_');
  fill_field(revised_field(form), ATTR_BRIGHT, ' ');
  fill_field(recno_field(form), ATTR_BRIGHT, ' ');
}

void show_field(const FormField& field, const Record& record) {
  put_padded(field.at.row, field.at.col, ATTR_BRIGHT, field.width,
             record.shown(field.field, field.picture));
}

void show_record(const FormDescription& form, const Record& record) {
  for (const FormField& field : form.fields) show_field(field, record);
  show_field(recno_field(form), record);
  show_field(revised_field(form), record);
}

void show_field_numbers(const FormDescription& form, bool on) {
  if (!on) {
    for (const auto& [at, text] : form.number_marks) {
      repeat_char(at.row, at.col, ATTR_BRIGHT, length(text), ' ');
    }
  }
  // Numbers follow the order of form.fields from first_typed_field up, the same numbers that
  // Change accepts, so the third typed field shows first_typed_field + 2. Switching off writes two
  // blanks, the width of "%2d".
  for (int number = first_typed_field; const FormField& field : form.fields) {
    const Place at = field.number_at;
    print_at(at.row, at.col, ATTR_UNDERLINE, on ? formatted("%2d", number++) : "  ");
  }
  if (on) draw_labels(form.number_marks);
}

void show_prompt(std::string_view prompt, std::string_view hint) {
  put_padded(prompt_row, 5, ATTR_BRIGHT, 72, prompt);
  // Comes second because the padding above wipes columns 5 to 76. A prompt has 35 columns before
  // the hint begins to cover it.
  print_at(prompt_row, 40, ATTR_BRIGHT, hint);
}

}  // namespace tarvo::maint
