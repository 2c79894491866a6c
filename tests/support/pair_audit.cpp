/*
 * Walks the raw bytes of an index and its data file and reports what does not fit together. The
 * data file is first cut into records and the free ones are struck out; then each key's tree is
 * walked from its root and must lead to exactly the records that remain. Nodes in use and free
 * nodes are noted in one map, which at the end must cover the index without gap or overlap.
 */
#include "tests/support/pair_audit.h"

#include <map>
#include <set>

#include "platform/bytes.h"
#include "tests/support/fixtures.h"

namespace tarvo::test {
namespace {

struct Audit {
  // Must stay ahead of nelts and reclen, whose initialisers read it.
  std::string index;
  std::string data;
  std::size_t nelts = word(10);
  std::size_t reclen = word(12);
  std::map<std::size_t, std::size_t> index_places{};  // offset and size

  std::size_t word(std::size_t at) const { return to_size(load<std::int16_t>(index, at)); }

  static std::vector<std::size_t> free_list(const std::string& file, std::int32_t head) {
    std::vector<std::size_t> places;
    // The first four bytes of a free place hold the offset of the next, and -1 ends the list. The
    // limit on the count stops a list that runs in a circle.
    for (; head != -1 && places.size() <= file.size();
         head = load<std::int32_t>(file, places.back())) {
      places.push_back(to_size(head));
    }
    return places;
  }

  void claim(std::size_t offset, std::size_t size) {
    EXPECT_TRUE(index_places.emplace(offset, size).second) << "node " << offset << " is used twice";
  }
};

struct TreeAudit {
  Audit& pair;
  std::size_t row;  // of the key in the header
  std::size_t field_offset = pair.word(row);
  std::size_t field_length = pair.word(row + 2);
  // A key may carry the record's offset in four more bytes, which keeps equal values apart. A
  // 4-byte field then has keys of 8, and with 10 slots a node takes 4 + 10 * 12 = 124 bytes.
  std::size_t keylen = field_length + (pair.word(row + 4) == 1 ? 4 : 0);
  std::size_t node_size = 4 + pair.nelts * (keylen + 4);
  std::set<std::size_t> records{};
  std::optional<std::tuple<std::int32_t, std::string, std::size_t>> previous{};

  void visit_record(std::size_t offset, const std::string& key) {
    const std::string value = key.substr(0, field_length);
    EXPECT_EQ(pair.data.substr(offset + field_offset, field_length), value);
    const std::size_t suffix =
        keylen > field_length ? to_size(load<std::int32_t>(key, field_length)) : 0;
    EXPECT_EQ(suffix, keylen > field_length ? offset : 0);
    // Integers are ranked by number first, since their bytes sort differently: -1 is all FF bytes
    // and would come after 1. An empty previous is less than a rank, so the first record passes.
    const std::tuple rank(pair.word(row + 6) == 1 ? load<std::int32_t>(value) : 0, value, suffix);
    EXPECT_TRUE(previous < rank) << "record " << offset << " is out of order";
    previous = rank;
    EXPECT_TRUE(records.insert(offset).second);
  }

  // Gives the highest key under the node.
  std::string visit(std::size_t offset, std::size_t height) {
    pair.claim(offset, node_size);
    // The height comes from the parent and falls by one at each level, so the descent ends even if
    // the nodes point in a circle.
    EXPECT_EQ(pair.word(offset), height);
    const std::size_t used = pair.word(offset + 2);
    std::string key;
    for (std::size_t i = 0; i < used; ++i) {
      const std::size_t slot = offset + 4 + i * (keylen + 4);
      const std::size_t target = to_size(load<std::int32_t>(pair.index, slot));
      key = pair.index.substr(slot + 4, keylen);
      if (height == 0) {
        visit_record(target, key);
      } else {
        EXPECT_EQ(visit(target, height - 1), key) << "a separator in node " << offset;
      }
    }
    const std::size_t spare = (pair.nelts - used) * (keylen + 4);
    EXPECT_EQ(pair.index.substr(offset + node_size - spare, spare), std::string(spare, '\0'));
    return key;
  }

  void run() {
    const std::size_t root = to_size(load<std::int32_t>(pair.index, row + 14));
    visit(root, pair.word(root));
    for (const auto place :
         Audit::free_list(pair.index, load<std::int32_t>(pair.index, row + 10))) {
      pair.claim(place, node_size);
    }
  }
};

}  // namespace

int audit_pair(const std::string& base) {
  Audit pair{contents(base + ".idx"), contents(base + ".dat")};
  std::set<std::size_t> living;
  for (std::size_t place = 0; place < pair.data.size(); place += pair.reclen) living.insert(place);
  // With records of 100 bytes in a file of 300, living starts as 0, 100 and 200; a free list of
  // 100 leaves 0 and 200. A place listed twice is no longer there to erase.
  for (const auto place : Audit::free_list(pair.data, load<std::int32_t>(pair.index, 18))) {
    EXPECT_EQ(living.erase(place), 1U) << "free record " << place;
  }

  std::size_t end = 22 + 26 * pair.word(14);
  for (std::size_t key = 1; key <= pair.word(16); ++key, end += 18) {
    TreeAudit tree{pair, end};
    tree.run();
    EXPECT_TRUE(tree.records == living) << "key " << key << " does not hold the living records";
  }
  for (const auto& [offset, size] : pair.index_places) {
    // The map is sorted by offset, so each node must start where the one before it ended. With 3
    // entries of 26 bytes and 2 keys, the first node belongs at 22 + 78 + 36 = 136.
    EXPECT_EQ(offset, end) << "a place in the index has leaked";
    end = offset + size;
  }
  EXPECT_EQ(end, pair.index.size());
  return length(living);
}

}  // namespace tarvo::test
