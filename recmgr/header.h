// The header of the index file: a copy of the program's tables, and where each tree starts.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "recmgr/staged_file.h"
#include "recmgr/status.h"
#include "recmgr/tables.h"

namespace tarvo {

// Where the head of the data file's free list is.
inline constexpr std::int64_t free_pos = 18;

struct RecordTables {
  int reclen = 0;
  std::span<const key_seg> keys;  // without an end row
  std::span<const field_def> fields;
};

// Why a pair is not opened, with the words for the user if there are any.
struct Refusal {
  Status status = IOERROR;
  std::string message{};
};

struct HeaderFacts {
  int nelts = 0;
  std::vector<std::int64_t> free_node_pos;  // one for each key
  std::int64_t size = 0;
};

// The header of a log whose trees have no roots yet.
std::string create_hdr(const RecordTables& tables);

// Compares the stored header with the tables. The first difference refuses the file.
std::optional<Refusal> check_hdr(StagedFile& index, const std::string& index_name,
                                 const RecordTables& tables, HeaderFacts& facts);

}  // namespace tarvo
