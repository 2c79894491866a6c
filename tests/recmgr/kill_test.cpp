/*
 * Replays what a process kill would leave on disk at each write of one add or delete, and checks
 * that the log still works from there. A disk hook copies both files whenever a write comes up
 * while recording is on; kill_at_each_write then puts back each copy, reopens it, walks the three
 * keys and adds neighbours of the interrupted record. The set of living numbers is the shared
 * yardstick: adds extend it, and the number being changed is left out of it because either outcome
 * is allowed.
 */
#include <set>

#include "tests/recmgr/fixture.h"
#include "tests/support/faulty_disk.h"

namespace tarvo::test {
namespace {

class Kill : public SmallLogTest {
 protected:
  using Files = std::pair<std::string, std::string>;

  // The hook only watches: it returns false for each transfer, and it copies the files only while
  // left_by_kills holds a value.
  Kill() {
    set_disk_fault([this](std::string_view, Transfer transfer) {
      if (left_by_kills && transfer == Transfer::write) {
        left_by_kills->emplace_back(contents("LOG.dat"), contents("LOG.idx"));
      }
      return false;
    });
  }

  // Records come in pairs of one name, and in the same order under every key.
  static std::string numbered(int number) {
    // Integer division makes the pairs: 20 and 30 both become "001", while 40 and 50 become "002".
    return small_record(number, formatted("%03d", number / 20));
  }

  void add(int number) {
    ASSERT_EQ(ADDREC8(fd, numbered(number)), IOGOOD) << number;
    living.insert(number);
  }

  void expect_the_living(int half_made) {
    for (int key = 1; key <= 3; ++key) {
      ASSERT_EQ(SELECTINX8(fd, key), IOGOOD);
      std::set<int> walked;
      Status status = RESET_FILE8(fd, record);
      for (; status == IOGOOD; status = NEXTKEY8(fd, record)) {
        EXPECT_EQ(record, numbered(load<std::int32_t>(record)));
        walked.insert(load<std::int32_t>(record));
      }
      // The interrupted record may be there or not, but the rest must match exactly under each
      // key.
      walked.erase(half_made);
      EXPECT_EQ(status, IOEOF);
      EXPECT_EQ(walked, living) << "key " << key;
      for (const int number : living) EXPECT_EQ(EXACTKEY8(fd, record = numbered(number)), IOGOOD);
    }
  }

  // Makes the change, then takes up the log again from what a kill at each write would have left.
  void kill_at_each_write(int half_made, const std::function<void()>& change) {
    left_by_kills.emplace();
    change();
    living.erase(half_made);
    const std::set<int> others = living;
    // Taking the list also ends the recording, so the writes made by the replays below add no
    // moments.
    const std::vector<Files> moments = *std::exchange(left_by_kills, std::nullopt);
    // Without this, a change that recorded no writes would pass with nothing replayed.
    EXPECT_GE(moments.size(), 4U);
    for (int write = 1; const auto& [data, index] : moments) {
      SCOPED_TRACE(formatted("record %d, write %d", half_made, write++));
      make_file("LOG.dat", data);
      make_file("LOG.idx", index);
      reopen();
      // The adds of the previous round are not in the files just put back, so the set starts over
      // too.
      living = others;
      expect_the_living(half_made);
      // Other numbers are multiples of ten, so these eighteen are free: around 500 they are 501 to
      // 509 and 499 down to 491.
      for (int i = 1; i <= 9; ++i) add(half_made + i);
      for (int i = 1; i <= 9; ++i) add(half_made - i);
      expect_the_living(half_made);
    }
  }

  // Three elements per node make the tree split after few records.
  void fill(int count) {
    create(3);
    living.clear();
    for (int i = 1; i <= count; ++i) add(10 * i);
  }

  std::optional<std::vector<Files>> left_by_kills;
  std::set<int> living;
};

TEST_F(Kill, InAnAddHarmsNoOtherRecordAndNoLaterAdd) {
  for (const int count : {2, 5, 11, 14}) {
    for (const bool into_a_freed_place : {false, true}) {
      fill(count);
      remove({10 * count});
      living.erase(10 * count);
      // Adding the removed record again uses up the freed place, so that 500 must go to a new one.
      if (!into_a_freed_place) add(10 * count);
      kill_at_each_write(500, [this] { add(500); });
    }
  }
}

// Some of these empty a leaf or a whole branch, and some take levels off the tree.
TEST_F(Kill, InADeleteHarmsNoOtherRecordAndNoLaterAdd) {
  for (const int count : {1, 4, 10, 13}) {
    for (int number = 10; number <= 10 * count; number += 10) {
      fill(count);
      kill_at_each_write(number, [&] { remove({number}); });
    }
  }
}

}  // namespace
}  // namespace tarvo::test
