#include "maint/field_entry.h"

#include "maint/form.h"
#include "runtime/draw.h"
#include "runtime/field_editor.h"
#include "runtime/keys.h"
#include "runtime/message.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace tarvo::maint {
namespace {

constexpr int first_year = 1900;
constexpr int last_year = 2100;

std::string edit_text(const FormField& form_field, const Record& record) {
  const field_def& field = form_field.field;
  const int width = form_field.width;
  switch (field.type) {
    case FieldType::text: return upcase(record.text(field).substr(0, to_size(width)));
    case FieldType::real32: return flt_to_str(static_cast<float>(record.real(field)), width);
    case FieldType::real64: return dbl_to_str(record.real(field), width);
    default: return long_to_str(record.integer(field), width);
  }
}

void store_text(const FormField& form_field, const std::string& text, Record& record) {
  field_def field = form_field.field;
  if (field.type == FieldType::text) {
    field.length = form_field.width;  // what the form does not show is not touched
    record.set_text(field, upcase(text));
  } else if (field.type == FieldType::real32 || field.type == FieldType::real64) {
    record.set_real(field, str_to_dbl(text));
  } else {
    record.set_integer(field, str_to_long(text));
  }
}

// Empty when there is nothing to object to.
std::string objection(const FormField& field, const Record& record) {
  if (field.check == Check::required && record.text(field.field).empty()) {
    return "Data Invalid - Please Re-Enter";
  }
  if (field.check == Check::year) {
    const std::int32_t year = record.integer(field.field);
    if (year < first_year || year > last_year) {
      return formatted("Valid Responses Are %d Thru %d", first_year, last_year);
    }
  }
  return "";
}

}  // namespace

int enter_field(const FormField& field, Record& record) {
  const Place at = field.at;
  const std::string original = edit_text(field, record);
  if (field.field.type == FieldType::text) store_text(field, original, record);
  if (!field.prompt.empty()) show_prompt(field.prompt, field.hint);

  std::string text = original;
  while (input_field(at.row, at.col, ATTR_UNDERLINE, field.width, field.topic, field.input, text,
                     {KESC, KTAB}) == 0) {
    Record candidate = record;
    store_text(field, text, candidate);
    show_field(field, candidate);
    const std::string message = objection(field, candidate);
    if (message.empty()) {
      record = candidate;
      return 0;
    }
    show_message(message);
    text = edit_text(field, candidate);
  }

  // A field with a check stays in the colours of editing until a value has passed it.
  if (field.check == Check::none) {
    show_field(field, record);
  } else {
    print_padded(at.row, at.col, ATTR_UNDERLINE, field.width, original);
  }
  return end_key();
}

}  // namespace tarvo::maint
