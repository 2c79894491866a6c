/*
 * Checks that the record manager keeps a log's index and data files in step when writes fail,
 * offsets grow too large, signals arrive or the files are already damaged. The usual pattern is to
 * take both_files() before a change, provoke the trouble, and compare the bytes afterwards, while
 * audit_pair gives the number of records in a sound pair. Signals and calls that end the process
 * run in the child of a death test, and the parent then inspects the files left on disk. Patching
 * a file drops the open pair, so those tests open it again before going on.
 */
#include <csignal>
#include <filesystem>

#include "runtime/keys.h"
#include "tests/recmgr/fixture.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/pair_audit.h"

namespace tarvo::test {
namespace {

namespace fs = std::filesystem;

// Counts the writes and syncs that reach the disk and fails the writes numbered first_failure to
// last_failure, both included. Counting starts at 1, so with last_failure at 0 every write
// succeeds.
class FailingWrites : public SmallLogTest {
 protected:
  FailingWrites() {
    set_disk_fault([this](std::string_view, Transfer transfer) {
      syncs += transfer == Transfer::sync ? 1 : 0;
      if (transfer != Transfer::write) return false;
      ++writes;
      return writes >= first_failure && writes <= last_failure;
    });
  }

  // Fails the change at each of its writes in turn, until it has none left to fail at.
  void fail_each_write(const std::function<Status()>& change, int records_after) {
    const std::string before = both_files();
    for (first_failure = 1;; ++first_failure) {
      writes = 0;
      // Just one write fails, so the writes that undo the change can succeed. If a change needs 7
      // writes, rounds 1 to 7 fail and round 8 goes through with writes at 7, which ends the loop.
      last_failure = first_failure;
      const Status status = change();
      if (writes < first_failure) break;
      ASSERT_EQ(status, IOERROR) << "write " << first_failure;
      ASSERT_EQ(both_files(), before) << "write " << first_failure;
    }
    // At least five different writes must have been failed, or the change was too simple to prove
    // much.
    EXPECT_GT(first_failure, 5);
    EXPECT_EQ(audit_pair("LOG"), records_after);
  }

  int writes = 0;
  int syncs = 0;
  int first_failure = 0;
  int last_failure = 0;
};

TEST_F(FailingWrites, ASplittingAddLeavesNoTrace) {
  // Nodes of two entries are full with four records in two leaves, so 25 has to split its leaf and
  // the root above it.
  create(2, {10, 20, 30, 40});
  fail_each_write([this] { return ADDREC8(fd, small_record(25)); }, 5);
}

TEST_F(FailingWrites, AKeyChangingUpdateLeavesNoTrace) {
  create(2, {10, 20, 30, 40, 50});
  go_to(50);
  fail_each_write(
      [this] {
        // Keeps one Enter ready in case UPDREC8 waits for it, without piling up more in rounds
        // that do not use it. The wait after the loop takes the one left over.
        if (console.script_is_used_up()) console.type("\r");
        return UPDREC8(fd, small_record(15, "NEW", '0'));
      },
      5);
  wait_for_enter();
}

TEST_F(FailingWrites, AShrinkingDeleteLeavesNoTrace) {
  create(2, {10, 20, 30, 40, 50});
  // The record is sought once, before the loop, so a delete that fails must also leave it current
  // for the next round.
  go_to(50);
  fail_each_write([this] { return DELREC8(fd); }, 4);
}

TEST_F(FailingWrites, WhatTheDiskWillNotTakeBackIsPutRightAtTheNextChance) {
  create(2, {10, 20, 30});
  const std::string before = both_files();
  go_to(10);
  // The third write from here and those after it fail, so the undo fails as well. The old key must
  // still be found, the first close must report the error and keep the pair open, and the second
  // close, with the disk working again, must finish the undo.
  first_failure = writes + 3;
  last_failure = INT32_MAX;
  EXPECT_EQ(DELREC8(fd), IOERROR);
  go_to(10);
  EXPECT_EQ(CLOSE_FILE8(fd), IOERROR);
  last_failure = 0;
  EXPECT_EQ(CLOSE_FILE8(fd), IOGOOD);
  EXPECT_EQ(both_files(), before);
}

TEST_F(FailingWrites, AnUndoThatFailsCutsOffNothingThatAKeyPointsAt) {
  for (const bool same_run : {true, false}) {
    create(5, {1, 2});
    first_failure = writes + 3;
    last_failure = INT32_MAX;
    EXPECT_EQ(ADDREC8(fd, small_record(3)), IOERROR);
    go_to(2);
    last_failure = 0;
    // Reopening throws away what the program remembers of the unfinished undo, as a kill would.
    // The exact record count is checked only when the same run goes on.
    if (!same_run) reopen();
    EXPECT_EQ(LASTKEY8(fd, record), IOGOOD);
    EXPECT_EQ(ADDREC8(fd, small_record(4)), IOGOOD);
    if (same_run) {
      EXPECT_EQ(audit_pair("LOG"), 3);
    }
  }
}

TEST_F(FailingWrites, OnlyAChangedPairIsFlushedAtClose) {
  create(2, {1});
  syncs = 0;
  ASSERT_EQ(CLOSE_FILE8(fd), IOGOOD);
  // One sync for each file of the pair. Opening and closing it unchanged adds none.
  EXPECT_EQ(syncs, 2);
  ASSERT_EQ(CLOSE_FILE8(open_small_log()), IOGOOD);
  EXPECT_EQ(syncs, 2);
}

using Limits = SmallLogTest;

TEST_F(Limits, AnOffsetBeyond31BitsIsRefused) {
  create(2, {1, 2});
  for (const char* name : {"LOG.dat", "LOG.idx"}) {
    const std::string before = both_files();
    const auto size = fs::file_size(name);
    // A record takes 12 bytes, so one placed at this end would pass INT32_MAX. The root leaf
    // already holds its two entries, so the third key needs a new node in the index too. The size
    // is put back before both_files() reads the files whole.
    fs::resize_file(name, INT32_MAX - 4);
    EXPECT_EQ(ADDREC8(fd, small_record(3)), IOERROR);
    fs::resize_file(name, size);
    EXPECT_EQ(both_files(), before);
  }
}

TEST_F(Limits, ASignalWaitsUntilTheChangeIsComplete) {
  create(2, {1, 2});
  KX_fd() = {};
  const auto add_under_fire = [] {
    set_disk_fault([](std::string_view, Transfer transfer) {
      // raise returns 0 when it succeeds, so the write itself is not failed. The signal has to
      // stay pending until ADDREC8 has finished all its writes.
      return transfer == Transfer::write && std::raise(SIGTERM) != 0;
    });
    return ADDREC8(open_small_log(), small_record(3));
  };
  EXPECT_EXIT(add_under_fire(), testing::KilledBySignal(SIGTERM), "");
  EXPECT_EQ(audit_pair("LOG"), 3);
}

TEST_F(Limits, ASignalWaitsUntilANewPairIsComplete) {
  const auto create_under_fire = [] {
    platform::set_file_wrapper([](std::string_view, std::unique_ptr<platform::File> file) {
      std::raise(SIGHUP);
      return file;
    });
    return open_small_log();
  };
  EXPECT_EXIT(create_under_fire(), testing::KilledBySignal(SIGHUP), "");
  EXPECT_EQ(ADDREC8(open_small_log(), small_record(1)), IOGOOD);
  EXPECT_EQ(audit_pair("LOG"), 1);
}

class Damage : public SmallLogTest {
 protected:
  Damage() { create(2, {1, 2, 3, 4}); }

  static std::int32_t at(std::size_t place) {
    return load<std::int32_t>(contents("LOG.idx"), place);
  }
  static constexpr std::size_t root = header_size;
};

TEST_F(Damage, ARootThatMakesNoSenseIsRefusedAtOpen) {
  const std::string sound = contents("LOG.idx");
  // In the first key's root, the type is at root and the count at root + 2. A count of 3 is more
  // than a node of two can hold, 0 leaves an inner node without children, and a root at 4 would
  // lie in the header.
  const std::pair<std::size_t, std::int16_t> cases[] = {
      {root, 32767}, {root, -1}, {root + 2, 3}, {root + 2, 0}, {root_pos, 4}, {nelts_pos, 32767}};
  for (const auto& [place, value] : cases) {
    patch("LOG.idx", place, value);
    EXPECT_EQ(open_small_log(), IOERROR) << place << ' ' << value;
    make_file("LOG.idx", sound);
  }
  fs::resize_file("LOG.idx", 100);
  EXPECT_EQ(open_small_log(), IOERROR);
}

TEST_F(Damage, AKeyThatOnlyLooksEmptyKeepsWritersOutAndTheOtherKeysStillRead) {
  const std::string sound = contents("LOG.idx");
  // The value 0 is four bytes wide and clears type and count together, so the root passes for an
  // empty leaf. The other keys still hold records, which gives the damage away.
  for (const auto& [place, value] : {std::pair(root, 0), std::pair(root_pos, -1)}) {
    patch("LOG.idx", place, value);
    const std::string before = both_files();
    console.expect_message("LOG.idx is damaged. The log can only be listed.");
    EXPECT_EQ(open_small_log(), IOERROR);

    ASSERT_EQ(open_small_log(OpenMode::read), fd);
    for (const auto read : {RESET_FILE8, LASTKEY8, EXACTKEY8, PARTKEY8}) {
      EXPECT_EQ(read(fd, record), IOERROR);
    }
    ASSERT_EQ(SELECTINX8(fd, 2), IOGOOD);
    EXPECT_EQ(LASTKEY8(fd, record), IOGOOD);
    EXPECT_EQ(record, small_record(4));
    EXPECT_EQ(DELREC8(fd), IOERROR);
    EXPECT_EQ(CLOSE_FILE8(fd), IOGOOD);
    EXPECT_EQ(both_files(), before);
    make_file("LOG.idx", sound);
  }
}

TEST_F(Damage, ARecordWithASpoiltNumberCanBeRewrittenOrDeleted) {
  patch("LOG.dat", 0, 77);
  patch("LOG.dat", small_reclen, 88);
  reopen();
  go_to(1);
  EXPECT_EQ(UPDREC8(fd, small_record(1, "NEW")), IOGOOD);
  remove({2});
  EXPECT_EQ(audit_pair("LOG"), 3);
}

TEST_F(Damage, ACycleIsAnErrorAndNotTheEndOfTheLog) {
  // At root + 12 is the pointer to the second child. It now leads back to the root, so going down
  // on the right would never reach a leaf.
  patch("LOG.idx", root + 12, std::int32_t{root});
  ASSERT_EQ(open_small_log(), fd);
  go_to(2);
  EXPECT_EQ(NEXTKEY8(fd, record), IOERROR);
  EXPECT_EQ(LASTKEY8(fd, record), IOERROR);
  const std::string before = both_files();
  EXPECT_EXIT(static_cast<void>(ADDREC8(fd, small_record(9))), testing::ExitedWithCode(1),
              "KX_readidx\\(fd_sys=0, lev=1, elt=1\\)=IOERROR");
  EXPECT_EQ(both_files(), before);
}

TEST_F(Damage, KeysOutOfOrderCannotMakeAWalkEndless) {
  // Both children are now the first leaf, so the walk would go 1, 2, 1, 2 without end. A key that
  // is not beyond the last one must stop it.
  patch("LOG.idx", root + 12, at(root + 4));
  ASSERT_EQ(open_small_log(), fd);
  go_to(2);
  EXPECT_EQ(NEXTKEY8(fd, record), IOERROR);
}

TEST_F(Damage, AFreeListCannotGiveAwayWhatIsInUse) {
  const std::string sound = both_files();
  // Records lie at 0, 12, 24 and 36. So 12 is in use, 20 is not the start of a record, 48 is the
  // end of the data and -7 is not the -1 that ends a list.
  const std::pair<std::size_t, std::int32_t> cases[] = {
      {free_record_pos, 12}, {free_record_pos, 20},         {free_record_pos, 48},
      {free_record_pos, -7}, {free_node_pos, at(root + 4)}, {free_node_pos, root},
      {free_node_pos, 8}};
  for (const auto& [place, value] : cases) {
    patch("LOG.idx", place, value);
    EXPECT_EQ(ADDREC8(open_small_log(), small_record(5)), IOERROR) << place << ' ' << value;
    patch("LOG.idx", place, -1);
    EXPECT_EQ(both_files(), sound);
  }
}

TEST_F(Damage, AFreeListCannotGiveAwayAnotherKeysNode) {
  const std::int32_t other_leaf = at(to_size(at(root_pos + 18)) + 4);
  patch("LOG.idx", free_node_pos, other_leaf);
  // A leaf with type 0 and a count of 2 reads as 131072 when taken for a 32-bit link, which is
  // inside the file only after this stretch.
  fs::resize_file("LOG.idx", 200'000);  // the node's first bytes now pass for a link
  EXPECT_EQ(ADDREC8(open_small_log(), small_record(5)), IOERROR);
}

TEST_F(Damage, AKeyThatHasGrownDoesNotEndTheWalkInSilence) {
  // Turns the first key from 1 into 99. Nothing later is greater than 99, so the walk would seem
  // to have reached its end normally.
  patch("LOG.idx", to_size(at(root + 4)) + 8, 99);
  ASSERT_EQ(RESET_FILE8(open_small_log(), record), IOGOOD);
  EXPECT_EQ(NEXTKEY8(fd, record), IOERROR);
}

TEST_F(Damage, NothingIsAppendedToADataFileThatWasCutShort) {
  KX_fd() = {};
  // Two of the four records are left. A record appended at 24 would land where the index still has
  // record 3.
  fs::resize_file("LOG.dat", 24);
  EXPECT_EQ(ADDREC8(open_small_log(), small_record(5)), IOERROR);
  go_to(2);
}

TEST_F(Damage, ARecordThatAKeyDoesNotKnowIsLeftAlone) {
  // Byte 7 is the grade, which the third key indexes. That key has no Z, so the delete stops.
  patch("LOG.dat", 7, 'Z');
  ASSERT_EQ(open_small_log(), fd);
  go_to(1);
  EXPECT_EQ(DELREC8(fd), IONOKEY);
}

}  // namespace
}  // namespace tarvo::test
