/*
 * Builds the header of a new index file, and compares the header of an existing one with the
 * program's tables. Both sides take their values from columns_of(), so what is written and what is
 * checked keep the same order. The check walks from the first byte on, stops at the first
 * difference, and gathers in HeaderFacts what the file alone knows: the element count, the
 * header's size and where each key keeps its offsets.
 */
#include "recmgr/header.h"

#include <cstdlib>

#include "runtime/text.h"

namespace tarvo {
namespace {

constexpr std::string_view magic = "KALDRIX";
constexpr std::string_view version = "110";
constexpr int default_nelts = 50;
constexpr std::size_t name_size = 20;

// A stored 16-bit value, under the name that the messages give it.
struct Column {
  const char* name;
  int value;
};

std::array<Column, 3> columns_of(const field_def& field) {
  return {
      {{"type", static_cast<int>(field.type)}, {"offset", field.offset}, {"length", field.length}}};
}

std::array<Column, 5> columns_of(const key_seg& row) {
  return {{{"Offset", row.offset},
           {"Length", row.length},
           {"Uniquness", row.uniquness},
           {"Type", static_cast<int>(row.type)},
           {"Membership", row.membership}}};
}

int count_keys(const RecordTables& tables) {
  // A key has one row for each segment, and its last row has membership 0, so counting those rows
  // counts the keys.
  return static_cast<int>(std::ranges::count(tables.keys, 0, &key_seg::membership));
}

// Values must fit in 16 signed bits, or they would not compare equal when read back.
std::string word(int value) { return bytes_of(static_cast<std::int16_t>(value)); }

// Walks through the header. Once the file has run out, every difference is a plain IOERROR.
class HeaderCheck {
 public:
  HeaderCheck(StagedFile& index, const RecordTables& tables, HeaderFacts& facts)
      : index_(index), tables_(tables), facts_(facts) {}

  std::optional<Refusal> run(const std::string& index_name) {
    auto refusal = check_kind(index_name);
    if (!refusal) refusal = check_counts();
    if (!refusal) refusal = check_fields();
    if (!refusal) refusal = check_keys();
    // This is the header's full size only if nothing was refused; otherwise it is where the walk
    // stopped.
    facts_.size = position_;
    return unreadable_ ? Refusal{} : refusal;
  }

 private:
  // A failed read does not stop the walk. It is remembered, and run() then refuses the file even
  // if no difference was found.
  std::string take(std::size_t size) {
    std::string bytes(size, '\0');
    unreadable_ = unreadable_ || !index_.read(position_, bytes);
    position_ += std::ssize(bytes);
    return bytes;
  }

  int take_word() { return load<std::int16_t>(take(2)); }

  static Refusal differs(std::string message) { return {IOERROR, std::move(message)}; }

  std::optional<Refusal> check_kind(const std::string& index_name) {
    const std::string file_magic = take(magic.size());
    const std::string file_version = take(version.size());
    if (file_magic != magic) {
      return Refusal{IOBADOPEN, "ERROR: " + index_name + " does not appear to be a KALDRIX file!"};
    }
    if (file_version == version) return std::nullopt;
    return Refusal{IOBADOPEN, formatted("ERROR: KALDRIX version mismatch (program:%s != file:%s)",
                                        version.data(), file_version.c_str())};
  }

  std::optional<Refusal> check_counts() {
    facts_.nelts = take_word();
    // The count comes from the file and need not equal the default. With a single element,
    // splitting a node in halves would leave one half empty.
    if (facts_.nelts < 2) {
      return differs(formatted("Invalid element count: %d (minimum is 2)", facts_.nelts));
    }
    // The difference is file minus program: 130 stored against 128 gives 2, reported as "2 bytes
    // too long".
    if (const int extra = take_word() - tables_.reclen) {
      return differs(formatted("Record length change: file record size is %d byte%s too %s",
                               std::abs(extra), std::abs(extra) == 1 ? "" : "s",
                               extra > 0 ? "long" : "short"));
    }
    if (const int extra = take_word() - length(tables_.fields)) {
      return differs(formatted("Field count change: file has %d too %s fields", std::abs(extra),
                               extra > 0 ? "many" : "few"));
    }
    if (const int extra = take_word() - count_keys(tables_)) {
      return differs(formatted("Key count change: file has %d too %s keys", std::abs(extra),
                               extra > 0 ? "many" : "few"));
    }
    take(sizeof(Offset));  // the head of the data free list
    return std::nullopt;
  }

  std::optional<Refusal> check_fields() {
    for (int number = 1; const field_def& field : tables_.fields) {
      // The stored name serves only the message, so a renamed field is not refused.
      const std::string name = take(name_size);
      for (const Column& column : columns_of(field)) {
        if (take_word() == column.value) continue;
        return differs(formatted("Field %d(%s) %s change", number, name.c_str(), column.name));
      }
      ++number;
    }
    return std::nullopt;
  }

  std::optional<Refusal> check_keys() {
    for (int segment = 1; const key_seg& row : tables_.keys) {
      for (const Column& column : columns_of(row)) {
        const int stored = take_word();
        if (stored == column.value) continue;
        // The key number is one more than the keys finished so far. Rows with membership 1, 0, 0
        // are key 1 segment 1, key 1 segment 2 and key 2 segment 1.
        return differs(formatted("%s change in key %d, segment %d (code:%d file:%d) (%ld)",
                                 column.name, length(facts_.free_node_pos) + 1, segment,
                                 column.value, stored, static_cast<long>(position_)));
      }
      ++segment;
      if (row.membership == 0) {
        segment = 1;
        // Noted before the two offsets are taken, so it points at the head of the key's free
        // nodes, with the root's offset right behind it.
        facts_.free_node_pos.push_back(position_);
        take(2 * sizeof(Offset));
      }
    }
    return std::nullopt;
  }

  StagedFile& index_;
  const RecordTables& tables_;
  HeaderFacts& facts_;
  std::int64_t position_ = 0;
  bool unreadable_ = false;
};

}  // namespace

// The layout must match the walk in HeaderCheck step by step. Magic, version and four counts take
// 7 + 3 + 8 = 18 bytes, so the head of the data free list stands at offset 18, followed by 26
// bytes for each field.
std::string create_hdr(const RecordTables& tables) {
  std::string bytes = std::string(magic).append(version);
  for (const int count :
       {default_nelts, tables.reclen, length(tables.fields), count_keys(tables)}) {
    bytes += word(count);
  }
  bytes += bytes_of(nowhere);
  for (const field_def& field : tables.fields) {
    bytes.append(name_size, '\0');
    put_field(std::span(bytes).last(name_size), field.name);
    for (const Column& column : columns_of(field)) bytes += word(column.value);
  }
  for (const key_seg& row : tables.keys) {
    for (const Column& column : columns_of(row)) bytes += word(column.value);
    if (row.membership != 0) continue;
    bytes += bytes_of(nowhere);  // no free node
    bytes += bytes_of(nowhere);  // no root
  }
  return bytes;
}

std::optional<Refusal> check_hdr(StagedFile& index, const std::string& index_name,
                                 const RecordTables& tables, HeaderFacts& facts) {
  return HeaderCheck(index, tables, facts).run(index_name);
}

}  // namespace tarvo
