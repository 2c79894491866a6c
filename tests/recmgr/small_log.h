// A log of twelve-byte records with three keys, small enough for its trees to get deep.
#pragma once

#include <string>

#include "platform/bytes.h"
#include "platform/file.h"
#include "recmgr/recmgr.h"
#include "runtime/text.h"

namespace tarvo::test {

inline constexpr int small_reclen = 12;
// The lengths 4, 3, 1 and 4 fill the twelve bytes without gaps. The third name is longer than the
// 20 characters that the open messages show of it.
inline constexpr field_def small_fields[] = {{"number", FieldType::int32, 4, 0},
                                             {"name", FieldType::text, 3, 4},
                                             {"a_grade_with_a_long_name", FieldType::text, 1, 7},
                                             {"note", FieldType::text, 4, 8}};
// Numbers must be unique; name and grade allow duplicates. The -1 ends the list.
inline constexpr key_seg small_keys[] = {
    {0, 4, 0, SegmentType::integer}, {4, 3, 1}, {7, 1, 1}, {-1}};

// Places in its index file.
inline constexpr std::size_t nelts_pos = 10;
inline constexpr std::size_t free_record_pos = 18;
// 22 bytes, then four field entries of 26 put the first key entry at 126, its root at 140 and,
// after three entries of 18, the end at 180.
inline constexpr std::size_t first_key_pos = 22 + 4 * 26;
inline constexpr std::size_t free_node_pos = first_key_pos + 10;  // of the first key
inline constexpr std::size_t root_pos = first_key_pos + 14;
inline constexpr std::size_t header_size = first_key_pos + 3 * 18;

// A name under three bytes is filled up with NULs and a longer one is cut. The note stays zero.
inline std::string small_record(std::int32_t number, std::string_view name = "", char grade = 'A') {
  std::string record(small_reclen, '\0');
  store(record, 0, number);
  put_field(std::span(record).subspan(4, 3), name);
  record[7] = grade;
  return record;
}

inline int open_small_log(OpenMode mode = OpenMode::update) {
  return OPEN_FILE8("LOG", small_reclen, mode, small_keys, small_fields);
}

// An empty log whose nodes have `nelts` elements.
inline int create_small_log(int nelts) {
  // The element count can only be changed while no node exists, so a fresh log is made and closed,
  // then its header is rewritten and opened again.
  if (CLOSE_FILE8(open_small_log(OpenMode::fresh)) != IOGOOD) return IOERROR;
  std::string header = platform::read_file("LOG.idx", header_size).value();
  store(header, nelts_pos, static_cast<std::int16_t>(nelts));
  // The roots lie at 140, 158 and 176; -1 marks each key as having no root yet.
  for (std::size_t at = root_pos; at < header_size; at += 18) store(header, at, -1);
  return platform::write_file("LOG.idx", header) ? open_small_log() : IOERROR;
}

}  // namespace tarvo::test
