#include "listing/ranges.h"

#include "runtime/draw.h"
#include "runtime/field_editor.h"
#include "runtime/keys.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace tarvo::listing {
namespace {

constexpr int dialog_row = 11;
constexpr int dialog_col = 30;
constexpr int from_row = 2;
constexpr int to_row = 4;

void draw_dialog(int label_col) {
  box_window(box_style, ATTR_BRIGHT);
  print_at(from_row, label_col, ATTR_BRIGHT, "FROM:");
  print_at(to_row, label_col, ATTR_BRIGHT, "  TO:");
}

bool range_number(std::string_view type, int width, int topic, Bounds<std::int32_t>& bounds) {
  const ScopedWindow window(dialog_row, dialog_col, 5, width + 10);
  draw_dialog(2);
  const auto ask = [&](int row, int row_topic) {
    std::string text;
    input_field(row, 9, ATTR_REVERSE, width, row_topic, type, text);
    return str_to_long(text);
  };
  bounds.range_from = ask(from_row, topic);
  bounds.range_to = ask(to_row, topic + 1);
  return true;
}

}  // namespace

bool range_text(int width, int topic, Bounds<std::string>& bounds) {
  // The window gives way to the left as the fields grow, until they have to go below their labels.
  const bool below = width >= 72;
  const ScopedWindow window(dialog_row, below ? 3 : std::min(dialog_col, 72 - width), below ? 6 : 5,
                            width + (below ? 2 : 9));
  draw_dialog(2);
  const auto ask = [&](int row, int row_topic, std::string& text) {
    return input_field(below ? row + 1 : row, below ? 2 : 9, ATTR_REVERSE, width, row_topic, "AA",
                       text, {KESC}) == 0;
  };
  return ask(from_row, topic, bounds.range_from) && ask(to_row, topic + 1, bounds.range_to);
}

bool range_date(int topic, Bounds<std::string>& bounds) {
  constexpr int width = 18;
  const ScopedWindow window(dialog_row, dialog_col, 7, width);
  draw_dialog(3);
  draw_hline(5, 1, ATTR_BRIGHT, width);
  print_at(6, 3, ATTR_REVERSE, "FORMAT: YYMMDD");
  const auto ask = [](int row, int row_topic, std::string& date) {
    do {
      input_field(row, 10, ATTR_REVERSE, length(stored_date), row_topic, "AA", date);
    } while (!date.empty() && !valid_date(date));
  };
  ask(from_row, topic, bounds.range_from);
  ask(to_row, topic + 1, bounds.range_to);
  return true;
}

bool range_int(int width, int topic, Bounds<std::int32_t>& bounds) {
  return range_number("0I", width, topic, bounds);
}

bool range_long(int width, int topic, Bounds<std::int32_t>& bounds) {
  return range_number("0L", width, topic, bounds);
}

void RangeFilter::range_dialog() {
  if (!in_force_) texts_ = {};
  switch (range_.field.type) {
    case FieldType::int16: in_force_ = range_int(range_.width, range_.topic, numbers_); break;
    case FieldType::int32: in_force_ = range_long(range_.width, range_.topic, numbers_); break;
    case FieldType::date: in_force_ = range_date(range_.topic, texts_); break;
    default: in_force_ = range_text(range_.width, range_.topic, texts_); break;
  }
  texts_ = {upcase(texts_.range_from), upcase(texts_.range_to)};
}

bool RangeFilter::admits(const Record& record) const {
  if (!in_force_) return true;
  const field_def& field = range_.field;
  const bool is_number = field.type == FieldType::int16 || field.type == FieldType::int32;
  return is_number ? numbers_.admit(record.integer(field))
                   : texts_.admit(record.text(field).substr(0, to_size(range_.width)));
}

}  // namespace tarvo::listing
