/*
 * Checks which files OPEN_FILE8 accepts, which it refuses with what status and message, and what
 * it leaves on disk. The tests make a small log, change its files through patches or the file
 * system, and open it again. Where files are swapped or removed, the descriptor table is cleared
 * first, without CLOSE_FILE8. Other tests cover a reader beside a writer, the limit on open files,
 * and the turning of statuses into messages.
 */
#include <filesystem>

#include "tests/recmgr/fixture.h"

namespace tarvo::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Opening = SmallLogTest;

TEST_F(Opening, RefusesAHeaderThatDiffersAndChangesNothing) {
  // Each row stores one 16-bit value at a byte offset of LOG.idx. The field entries start at 22
  // and take 26 bytes, so 22 + 26 + 20 lies in the second one, "name". Record sizes are compared
  // with the program's 12: 11 is 1 byte too short, 18 is 6 too long.
  const struct {
    std::size_t at;
    std::int16_t value;
    Status status;
    const char* message;
  } cases[] = {
      {0, 0, IOBADOPEN, "ERROR: LOG.idx does not appear to be a KALDRIX file!"},
      {8, 0x3131, IOBADOPEN, "ERROR: KALDRIX version mismatch (program:110 != file:111)"},
      {10, 1, IOERROR, "Invalid element count: 1 (minimum is 2)"},
      {12, 11, IOERROR, "Record length change: file record size is 1 byte too short"},
      {12, 18, IOERROR, "Record length change: file record size is 6 bytes too long"},
      {14, 5, IOERROR, "Field count change: file has 1 too many fields"},
      {16, 1, IOERROR, "Key count change: file has 2 too few keys"},
      {22 + 26 + 20, 5, IOERROR, "Field 2(name) type change"},
      {22 + 52 + 24, 2, IOERROR, "Field 3(a_grade_with_a_long_) length change"},
      {first_key_pos + 36 + 4, 0, IOERROR,
       "Uniquness change in key 3, segment 1 (code:1 file:0) (168)"},
  };
  for (const auto& c : cases) {
    create(5, {1});
    patch("LOG.idx", root_pos, -1);  // a root that an accepted file would be given
    patch("LOG.idx", c.at, c.value);
    // Copied after the patches, so the comparison below shows that the refused open itself wrote
    // nothing, not even the missing root.
    const std::string before = both_files();
    console.expect_message(c.message);
    EXPECT_EQ(open_small_log(), c.status);
    EXPECT_TRUE(open_failure_shown());
    EXPECT_EQ(both_files(), before);
  }
}

TEST_F(Opening, KeepsASecondWriterOutButNotAReader) {
  create(5, {1});
  for (const OpenMode mode : {OpenMode::update, OpenMode::fresh}) {
    console.expect_message("LOG.dat is in use elsewhere.");
    EXPECT_EQ(open_small_log(mode), IOLOCKED);
  }
  EXPECT_EQ(LASTKEY8(open_small_log(OpenMode::read), record), IOGOOD);
  // Closing the writer is enough: the reader's descriptor is still open when the fresh open
  // succeeds and empties the log.
  ASSERT_EQ(CLOSE_FILE8(fd), IOGOOD);
  EXPECT_EQ(LASTKEY8(open_small_log(OpenMode::fresh), record), IOEOF);
}

// The log starts with the multiples of 5 from 0 to 395. At each record the writer deletes the one
// 5 ahead, so the reader must see just the multiples of 10.
TEST_F(Opening, AReaderMissesNothingWhileTheWriterSplitsAndFreesNodes) {
  create(3);
  for (int number = 0; number < 400; number += 5)
    ASSERT_EQ(ADDREC8(fd, small_record(number)), IOGOOD);
  const int reader = open_small_log(OpenMode::read);
  std::string read = record;
  int expected = 0;
  for (Status s = RESET_FILE8(reader, read); s == IOGOOD; s = NEXTKEY8(reader, read)) {
    ASSERT_EQ(load<std::int32_t>(read), expected);
    remove({expected + 5});
    // This lands behind the reader, as 9 does when it stands on 10, so the walk must not show it.
    ASSERT_EQ(ADDREC8(fd, small_record(expected - 1)), IOGOOD);
    // Two records come and go well ahead of the reader, at 0 these are 71 and 72, so that nodes it
    // has yet to reach split and are freed.
    if (expected < 300) {
      ASSERT_EQ(ADDREC8(fd, small_record(expected + 71)), IOGOOD);
      ASSERT_EQ(ADDREC8(fd, small_record(expected + 72)), IOGOOD);
      remove({expected + 71, expected + 72});
    }
    expected += 10;
  }
  EXPECT_EQ(expected, 400);
}

TEST_F(Opening, RefusesAnIndexWhoseRecordsAreGone) {
  create(5, {1});
  KX_fd() = {};
  fs::resize_file("LOG.dat", 0);
  // The first attempt meets an empty data file, the second none. The remove must then return
  // false, which shows that the refused open made no new file.
  for (int attempt = 0; attempt < 2; ++attempt) {
    console.expect_message("LOG.dat is missing or empty, but its index has records.");
    EXPECT_EQ(open_small_log(), IOBADOPEN);
    EXPECT_EQ(fs::remove("LOG.dat"), attempt == 0);
  }

  create(5, {1});
  // An index without records does not need its data file, so this log opens and takes an add.
  remove({1});
  KX_fd() = {};
  fs::remove("LOG.dat");
  EXPECT_EQ(ADDREC8(open_small_log(), small_record(2)), IOGOOD);
}

TEST_F(Opening, WithoutItsIndexTheLogStartsEmptyAfterTheOldRecords) {
  create(5, {1});
  KX_fd() = {};
  fs::remove("LOG.idx");
  // The data file must be found under a name in other case, and the new record goes after the old
  // bytes instead of over them.
  fs::rename("LOG.dat", "log.DAT");
  console.expect_message("LOG.idx was missing. The log starts empty.");
  ASSERT_EQ(open_small_log(), 0);
  EXPECT_EQ(RESET_FILE8(fd, record), IOEOF);
  EXPECT_EQ(ADDREC8(fd, small_record(7)), IOGOOD);
  EXPECT_EQ(contents("log.DAT"), small_record(1) + small_record(7));
}

TEST_F(Opening, AFailedCreationLeavesNoFile) {
  // A directory under the data file's name makes the creation fail; the listing then shows that no
  // index was left beside it.
  fs::create_directory("LOG.dat");
  EXPECT_EQ(open_small_log(), IOBADOPEN);
  EXPECT_FALSE(open_failure_shown());
  EXPECT_THAT(files_in(), ElementsAre("LOG.dat"));
}

TEST_F(Opening, TenPairsAtMostAndOnlyOpenDescriptors) {
  for (int i = 0; i < MAX_FILES; ++i) ASSERT_EQ(open_small_log(OpenMode::read), i);
  console.expect_message("OPEN_FILE8: too many open files (MAX_FILES = 10)");
  EXPECT_EQ(open_small_log(OpenMode::read), IOBADOPEN);
  ASSERT_EQ(CLOSE_FILE8(3), IOGOOD);
  const auto close_again = [this] {
    // EXPECT_EXIT matches only what the child process writes to stderr, so the message is copied
    // there from screen row 24 before the key that dismisses it.
    console.then([this] { std::fputs(console.row(24).c_str(), stderr); }).type("\r");
    return CLOSE_FILE8(3);
  };
  EXPECT_EXIT(close_again(), testing::ExitedWithCode(1),
              "KAL-DRIX CLOSE_FILE8: bad file descriptor \\(3\\).*FATAL KAL-DRIX ERROR\n");
}

TEST_F(Opening, StatusesBecomeMessages) {
  EXPECT_FALSE(screen_error(IOGOOD));
  EXPECT_TRUE(report_error(IOEOF));
  console.expect_message("Record Exists - Duplicate Key Value").expect_message("Screen Error -3");
  console.expect_message("I/O ERROR")
      .expect_message("Report Error -6")
      .expect_message("Batch Error -12");
  // && runs the calls from left to right, in the order in which the messages were queued.
  EXPECT_TRUE(screen_error(IODUP) && screen_error(IOBADOPEN) && report_error(IOERROR) &&
              report_error(IODUP) && batch_error(-12));
  EXPECT_EQ(stat_name(-12), "<stat=-12>");
}

}  // namespace
}  // namespace tarvo::test
