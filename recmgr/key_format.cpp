/*
 * Builds, compares and prints the byte strings that stand for a record in a tree. key_formats()
 * cuts a flat segment table into one KeyFormat per key. make_key(), key_cmp() and key_str() then
 * walk the same segments in the same order, so a change of layout in one has to be made in the
 * others and in the length that the constructor adds up.
 */
#include "recmgr/key_format.h"

#include "platform/ascii.h"
#include "platform/bytes.h"

namespace tarvo {
namespace {

template <class T>
int order(T a, T b) {
  return a > b ? 1 : a == b ? 0 : -1;
}

std::int32_t integer_in(std::string_view bytes) {
  return bytes.size() == 2 ? load<std::int16_t>(bytes) : load<std::int32_t>(bytes);
}

int compare_segments(SegmentType type, std::string_view a, std::string_view b) {
  switch (type) {
    // Bytes compare as unsigned, so 0x80 sorts above 0x7F.
    case SegmentType::bytes: return a.compare(b);
    case SegmentType::integer: return order(integer_in(a), integer_in(b));
    case SegmentType::real32: return order(load<float>(a), load<float>(b));
    case SegmentType::real64: return order(load<double>(a), load<double>(b));
  }
  return 0;
}

std::string segment_text(SegmentType type, std::string_view bytes) {
  switch (type) {
    case SegmentType::bytes: return formatted("[%*s]", length(bytes), std::string(bytes).c_str());
    case SegmentType::integer: return formatted("[%5d]", integer_in(bytes));
    case SegmentType::real32: return formatted("[%f]", static_cast<double>(load<float>(bytes)));
    case SegmentType::real64: return formatted("[%f]", load<double>(bytes));
  }
  return "???";
}

}  // namespace

// The last segment's flag decides for the whole key, so the span must not be empty. The length
// starts from dup_, which therefore has to stay declared before keylen_.
KeyFormat::KeyFormat(std::span<const key_seg> segments)
    : seg_(segments.begin(), segments.end()),
      dup_(segments.back().uniquness == 1),
      keylen_(dup_ ? sizeof(Offset) : 0) {
  for (const key_seg& segment : seg_) keylen_ += to_size(segment.length);
}

bool KeyFormat::fits_record(int reclen) const {
  return std::ranges::all_of(seg_, [reclen](const key_seg& segment) {
    return segment.offset >= 0 && segment.length > 0 && segment.offset + segment.length <= reclen;
  });
}

std::string KeyFormat::make_key(std::span<const char> record, Offset doffset) const {
  const std::string_view bytes(record.data(), record.size());
  std::string value(keylen_, '\0');
  std::size_t at = 0;
  for (const key_seg& segment : seg_) {
    at += bytes.copy(&value[at], to_size(segment.length), to_size(segment.offset));
  }
  // By now `at` is where the suffix begins: segments of 2 and 10 bytes put it at 12 in a value of
  // 16.
  if (dup_) store(value, at, doffset);
  return value;
}

int KeyFormat::key_cmp(std::string_view a, std::string_view b, Suffix suffix) const {
  for (const key_seg& segment : seg_) {
    const std::size_t size = to_size(segment.length);
    const int result = compare_segments(segment.type, {a.data(), size}, {b.data(), size});
    if (result != 0) return result;
    a.remove_prefix(size);
    b.remove_prefix(size);
  }
  // Only the suffix is left of both values here. Ignoring it makes records with equal segments
  // compare equal.
  return dup_ && suffix == Suffix::counts ? order(load<Offset>(a), load<Offset>(b)) : 0;
}

std::string KeyFormat::key_str(std::string_view value) const {
  std::string text = formatted("%p", static_cast<const void*>(value.data()));
  for (const key_seg& segment : seg_) {
    text += ':' + segment_text(segment.type, value.substr(0, to_size(segment.length)));
    value.remove_prefix(to_size(segment.length));
  }
  return dup_ ? text + formatted(":<%d>", load<Offset>(value)) : text;
}

std::vector<KeyFormat> key_formats(std::span<const key_seg> table) {
  std::vector<KeyFormat> formats;
  std::size_t first = 0;
  for (std::size_t row = 0; row < table.size(); ++row) {
    // A nonzero membership means that the key goes on in the next row: 1, 0, 0 gives a key of two
    // rows and a key of one.
    if (table[row].membership != 0) continue;
    formats.emplace_back(table.subspan(first, row + 1 - first));
    first = row + 1;
  }
  return formats;
}

}  // namespace tarvo
