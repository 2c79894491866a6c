#include "logs/record.h"

#include "runtime/dates.h"
#include "runtime/exit.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace tarvo {

Record::Record(const LogLayout& layout) : bytes_(get_mem(to_size(layout.reclen))) {}

std::string_view Record::text(const field_def& field) const {
  return get_field(std::string_view(bytes_).substr(to_size(field.offset), to_size(field.length)));
}

void Record::set_text(const field_def& field, std::string_view text) {
  put_field(bytes().subspan(to_size(field.offset), to_size(field.length)), text);
}

std::int32_t Record::integer(const field_def& field) const {
  const std::size_t at = to_size(field.offset);
  return field.type == FieldType::int16 ? load<std::int16_t>(bytes_, at)
                                        : load<std::int32_t>(bytes_, at);
}

void Record::set_integer(const field_def& field, std::int32_t value) {
  if (field.type == FieldType::int16) {
    store(bytes_, to_size(field.offset), static_cast<std::int16_t>(value));
  } else {
    store(bytes_, to_size(field.offset), value);
  }
}

double Record::real(const field_def& field) const {
  const std::size_t at = to_size(field.offset);
  return field.type == FieldType::real32 ? load<float>(bytes_, at) : load<double>(bytes_, at);
}

void Record::set_real(const field_def& field, double value) {
  if (field.type == FieldType::real32) {
    store(bytes_, to_size(field.offset), static_cast<float>(value));
  } else {
    store(bytes_, to_size(field.offset), value);
  }
}

std::string Record::shown(const field_def& field, std::string_view picture) const {
  switch (field.type) {
    case FieldType::int16:
    case FieldType::int32: return pic_long(integer(field), picture);
    case FieldType::real32:
    case FieldType::real64: return pic_double(real(field), picture);
    case FieldType::date: return pic_date(text(field), picture);
    case FieldType::text: break;
  }
  return std::string(text(field));
}

}  // namespace tarvo
