/*
 * Puts long random runs of operations to the record manager and to a model made of ordered maps,
 * and demands the same status and the same record from both. Each operation works out the expected
 * result from the model, makes the call, then updates the model. Seeks and steps go through
 * check_read, which moves the model's position, and updates and deletes act on that position.
 * Between rounds the files are audited, closed and opened again, while the model's records carry
 * over.
 */
#include <map>
#include <random>

#include "tests/recmgr/fixture.h"
#include "tests/support/pair_audit.h"

namespace tarvo::test {
namespace {

// The same log as plain ordered maps, with random operations to put to both.
class Model : public SmallLogTest, public testing::WithParamInterface<int> {
 protected:
  using Value = std::pair<std::int32_t, std::string>;  // a number or a text
  using Entry = std::pair<Value, int>;                 // with the record's place

  // Key 0 compares as a number, the others as text: bytes 4 to 6 for the name, byte 7 for the
  // grade. std::string compares bytes as unsigned, so \xE9 sorts after Z.
  static Value value_of(std::size_t key_index, const std::string& bytes) {
    if (key_index == 0) return {load<std::int32_t>(bytes), ""};
    return {0, key_index == 1 ? bytes.substr(4, 3) : bytes.substr(7, 1)};
  }

  // Numbers are unique, so their place is left at 0 and an entry can be looked up from the number
  // alone. Under the other keys the place keeps equal values apart and orders them.
  Entry entry_of(std::size_t key_index, int place) const {
    return {value_of(key_index, records.at(place)), key_index == 0 ? 0 : place};
  }

  int roll(int sides) { return static_cast<int>(random() % to_size(sides)); }

  // Numbers run from -100 to 499 and names have none to three letters, so duplicates, negative
  // numbers and empty names come up often.
  std::string random_record() {
    const std::string name{"AMZ\xE9"[roll(4)], "AB"[roll(2)], "ABC"[roll(3)]};
    return small_record(roll(600) - 100, name.substr(0, to_size(roll(4))), "123"[roll(3)]);
  }

  std::optional<int> place_of_number(const std::string& bytes) const {
    const auto found = indexes[0].find({value_of(0, bytes), 0});
    return found == indexes[0].end() ? std::nullopt : std::optional(found->second);
  }

  void put(int place, const std::string& bytes) {
    records[place] = bytes;
    for (std::size_t k = 0; k < indexes.size(); ++k) indexes[k][entry_of(k, place)] = place;
  }

  // The indexes go first, because entry_of reads the record that the last line removes.
  void erase(int place) {
    for (std::size_t k = 0; k < indexes.size(); ++k) indexes[k].erase(entry_of(k, place));
    records.erase(place);
  }

  void add() {
    const std::string bytes = random_record();
    // An add loses the current position, even one refused as a duplicate.
    position.reset();
    ASSERT_EQ(ADDREC8(fd, bytes), place_of_number(bytes) ? IODUP : IOGOOD);
    if (place_of_number(bytes)) return;
    // With no free place the records fill 0 to n - 1 without gaps, so their count is the next new
    // place. Freed places are reused last in, first out; the choice matters because equal keys are
    // ordered by place.
    if (free_places.empty()) free_places.push_back(length(records));
    put(free_places.back(), bytes);
    free_places.pop_back();
  }

  void change_or_delete(bool deleting) {
    // After a delete the position stays but its entry is gone, so another delete or update finds
    // nothing here and must give IOERROR.
    const auto current = position ? indexes[key].find(*position) : indexes[key].end();
    const std::string bytes = random_record();
    Status expected = current == indexes[key].end() ? IOERROR : IOGOOD;
    const int place = expected == IOGOOD ? current->second : -1;
    // A duplicate is a number held by another record. value_or(place) lets both an unused number
    // and the record's own number through.
    if (!deleting && expected == IOGOOD && place_of_number(bytes).value_or(place) != place)
      expected = IODUP;
    if (!deleting && expected != IOGOOD) {
      console.expect_message("writedata NOT done because stat was " + stat_name(expected));
    }
    ASSERT_EQ(deleting ? DELREC8(fd) : UPDREC8(fd, bytes), expected);
    if (expected != IOGOOD) return;
    erase(place);
    if (deleting) return free_places.push_back(place);
    // An update keeps the record's place, and the position follows it to its new entry under the
    // current key.
    put(place, bytes);
    position = entry_of(key, place);
  }

  using Found = std::map<Entry, int>::iterator;

  // A read that finds nothing must leave the caller's buffer as it was, and it loses the position.
  void check_read(Status (*read)(int, std::span<char>), Found found, Status otherwise) {
    const std::string before = record;
    const bool exists = found != indexes[key].end();
    ASSERT_EQ(read(fd, record), exists ? IOGOOD : otherwise);
    ASSERT_EQ(record, exists ? records.at(found->second) : before);
    position = exists ? std::optional(found->first) : std::nullopt;
  }

  // Of eight rolls, three seek an exact key, three the first entry at or above it, one the first
  // record and one the last.
  void seek() {
    auto& index = indexes[key];
    record = random_record();
    const Value wanted = value_of(key, record);
    // Place 0 is the lowest, so this finds the first of several equal values.
    const Found above = index.lower_bound({wanted, 0});
    const bool equal = above != index.end() && above->first.first == wanted;
    const int kind = roll(8);
    // Only a successful exact read confines the steps that follow to records of the same value.
    exact = kind < 3 && equal;
    if (kind < 3) return check_read(EXACTKEY8, equal ? above : index.end(), IONOKEY);
    if (kind < 6) return check_read(PARTKEY8, above, IOEOF);
    if (kind < 7) return check_read(RESET_FILE8, index.begin(), IOEOF);
    check_read(LASTKEY8, index.empty() ? index.end() : std::prev(index.end()), IOEOF);
  }

  void step(bool forward) {
    auto& index = indexes[key];
    const auto read = forward ? NEXTKEY8 : PREVKEY8;
    if (!position) return check_read(read, index.end(), IOERROR);
    // Searching by value also works when the entry at the position was deleted: with 10 and 30
    // left around a deleted 20, forward gives 30 and back gives 10.
    Found found = forward ? index.upper_bound(*position) : index.lower_bound(*position);
    if (!forward) found = found == index.begin() ? index.end() : std::prev(found);
    // After an exact read, leaving the run of equal values ends in IONONEXT, although more records
    // follow. The position is then lost.
    if (exact && found != index.end() && found->first.first != position->first) {
      return check_read(read, index.end(), IONONEXT);
    }
    check_read(read, found, forward ? IOEOF : IOTOF);
  }

  void choose_key(bool by_checking) {
    const std::size_t chosen = to_size(roll(3));
    // Selecting the key already in use keeps the position; CHECKREC8 drops it in either case.
    if (by_checking || chosen != key) position.reset();
    key = chosen;
    exact = false;
    const int number = static_cast<int>(key) + 1;
    const std::string bytes = random_record();
    const Found above = indexes[key].lower_bound({value_of(key, bytes), 0});
    // CHECKREC8 reports IODUP for a value that is present, also under keys that allow duplicates.
    const bool taken = above != indexes[key].end() && above->first.first == value_of(key, bytes);
    ASSERT_EQ(by_checking ? CHECKREC8(fd, bytes, number) : SELECTINX8(fd, number),
              by_checking && taken ? IODUP : IOGOOD);
  }

  // The fixed seed makes each run repeat the same operations.
  std::mt19937 random{1991};
  std::map<int, std::string> records;
  std::array<std::map<Entry, int>, 3> indexes;
  std::vector<int> free_places;
  std::size_t key = 0;
  std::optional<Entry> position;
  bool exact = false;
};

TEST_P(Model, AgreesThroughLongRandomRuns) {
  create(GetParam());
  for (int round = 0; round < 6; ++round) {
    // In even rounds 25 of 100 choices add and 15 delete; in odd rounds 1 adds and 39 delete.
    const int adding = round % 2 == 0 ? 25 : 1;  // the log fills and empties by turns
    for (int i = 0; i < 2500 && !HasFailure(); ++i) {
      const int choice = roll(100);
      if (choice < adding)
        add();
      else if (choice < 40)
        change_or_delete(true);
      else if (choice < 48)
        change_or_delete(false);
      else if (choice < 75)
        seek();
      else if (choice < 95)
        step(choice < 85);
      else
        choose_key(choice < 97);
    }
    EXPECT_EQ(audit_pair("LOG"), length(records));
    ASSERT_EQ(CLOSE_FILE8(fd), IOGOOD);
    ASSERT_EQ(open_small_log(), fd);
    // A reopened log starts on the first key with no position. The exact flag can stay, since step
    // looks at it only when there is a position and seek sets it anew. The free places also stay,
    // as they must be reused in the same order after reopening.
    key = 0;
    position.reset();
  }
}

// Two is the smallest element count that an open accepts.
INSTANTIATE_TEST_SUITE_P(ElementsPerNode, Model, testing::Values(2, 3, 5, 50));

using Keys = SmallLogTest;

TEST_F(Keys, SegmentsCompareInOrderEachByItsType) {
  // The three segments make one key, which is why asking for index 2 fails below with the range
  // [1..1].
  constexpr key_seg keys[] = {{0, 2, 0, SegmentType::integer, 1},
                              {2, 4, 0, SegmentType::real32, 1},
                              {6, 8, 0, SegmentType::real64, 0}};
  fd = OPEN_FILE8("LOG", 14, OpenMode::update, keys, {});
  std::vector<std::string> ascending;
  // Comparing raw little-endian bytes would put 256 before 1 and -1 last. The 256 row also has the
  // smallest real, so it comes last only if the first segment decides.
  for (const auto& [a, b, c] : {std::tuple(-1, 9.0F, 0.0),
                                {1, -2.5F, 0.0},
                                {1, 0.5F, -3.0},
                                {1, 0.5F, -2.0},
                                {256, -9.0F, 0.0}}) {
    std::string& bytes = ascending.emplace_back(14, '\0');
    store(bytes, 0, static_cast<std::int16_t>(a));
    store(bytes, 2, b);
    store(bytes, 6, c);
  }
  // Added out of order, so that the walk cannot owe its order to the order of adding.
  for (const std::size_t i : {3U, 0U, 4U, 2U, 1U}) ASSERT_EQ(ADDREC8(fd, ascending[i]), IOGOOD);
  std::vector<std::string> walked;
  record.resize(14);
  for (Status s = RESET_FILE8(fd, record); s == IOGOOD; s = NEXTKEY8(fd, record))
    walked.push_back(record);
  EXPECT_EQ(walked, ascending);

  console.expect_message("SELECTINX8: illegal index number: 2 [1..1]");
  EXPECT_EQ(SELECTINX8(fd, 2), IOERROR);
}

}  // namespace
}  // namespace tarvo::test
