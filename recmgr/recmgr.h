// The record manager: fixed-length records in BASE.dat, with a b-tree for each key in BASE.idx.
// docs/record-files.md describes both files.
//
// A descriptor that is not open ends the program, and so does an index too damaged to search. A
// record buffer holds at least the record length.
#pragma once

#include <span>
#include <string_view>

#include "recmgr/status.h"
#include "recmgr/tables.h"

namespace tarvo {

inline constexpr int MAX_FILES = 10;

// A program that opens a pair in any mode but `read` keeps others like it out until it closes.
enum class OpenMode { update = 1, read = 2, fresh = 3 };

// A descriptor, or a negative Status. A missing pair is created and brought to the disk, and
// `fresh` deletes the old one first. A pair whose header differs from the tables is refused, and a
// refused pair is not changed. One that has lost a key opens only to be read, by its other keys.
[[nodiscard]] int OPEN_FILE8(std::string_view base, int reclen, OpenMode mode,
                             std::span<const key_seg> keys, std::span<const field_def> fields);
// Whether the last OPEN_FILE8 has told the user why it failed.
bool open_failure_shown();

// Returns when the changes made so far are on the disk.
[[nodiscard]] Status sync_file(int fd);
// Does the same first. When that fails, the pair stays open.
[[nodiscard]] Status CLOSE_FILE8(int fd);
// Closes every pair and leaves through exit_program().
[[noreturn]] void ABORT8(std::string_view variable, std::string_view next, int exit_code = 0);

// Reading goes by the current key, counted from 1. A read that succeeds makes its record the
// current record and its key value the position; one that finds nothing leaves the buffer alone and
// drops the position. So does choosing another key.
[[nodiscard]] Status SELECTINX8(int fd, int key);
// The first record whose key equals the buffer's. Stepping then ends with IONONEXT at another
// value.
[[nodiscard]] Status EXACTKEY8(int fd, std::span<char> record);
// The first record whose key is at or above the buffer's.
[[nodiscard]] Status PARTKEY8(int fd, std::span<char> record);
// These two step from the position, and give IOERROR without one.
[[nodiscard]] Status NEXTKEY8(int fd, std::span<char> record);
[[nodiscard]] Status PREVKEY8(int fd, std::span<char> record);
bool has_position(int fd);
[[nodiscard]] Status RESET_FILE8(int fd, std::span<char> record);
[[nodiscard]] Status LASTKEY8(int fd, std::span<char> record);
// IODUP when a record has the buffer's value of that key, which becomes the current key.
[[nodiscard]] Status CHECKREC8(int fd, std::span<const char> record, int key);

// A change is made whole or not at all, and stays in the host's cache until sync_file(). UPDREC8
// and DELREC8 act on the current record, and stepping can go on afterwards; ADDREC8 drops the
// position.
[[nodiscard]] Status ADDREC8(int fd, std::span<const char> record);
[[nodiscard]] Status UPDREC8(int fd, std::span<const char> record);
[[nodiscard]] Status DELREC8(int fd);

// The points at which a scheme of record locks would act. They always succeed.
enum class Access { read = 1, write = 2 };
inline Status lock_file(int /*fd*/, Access /*access*/) { return IOGOOD; }
inline Status unlock_file(int /*fd*/, Access /*access*/) { return IOGOOD; }
inline Status lock_rec(int /*fd*/) { return IOGOOD; }
inline Status UNLOCK8(int /*fd*/) { return IOGOOD; }

}  // namespace tarvo
