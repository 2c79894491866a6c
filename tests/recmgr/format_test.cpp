/*
 * Pins down the bytes that the record manager leaves on disk: the header, the shape of the index
 * tree, the file names and the lists of freed places. The tree tests use a log with a single key
 * and small nodes, built by create_numbered, and compare the text that tree() makes from the index
 * file. The remaining tests compare file contents or names directly, so a change of layout or of
 * allocation order fails here even if each record can still be found.
 */
#include <filesystem>

#include "tests/recmgr/fixture.h"

namespace tarvo::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class Format : public SmallLogTest {
 protected:
  // A log with the record number as its only key, so that its nodes lie side by side.
  void create_numbered(std::int16_t nelts, std::initializer_list<int> numbers) {
    const auto open = [](OpenMode mode) {
      return OPEN_FILE8("LOG", small_reclen, mode, std::span(small_keys).first(1), small_fields);
    };
    KX_fd() = {};
    ASSERT_EQ(open(OpenMode::fresh), 0);
    // A fresh pair has its root sized for the usual node capacity. The capacity is replaced, the
    // root forgotten and the file cut to its header, so that the next root is laid down at
    // first_node in the new size. Patching drops the open pair, so the file is not in use when it
    // is cut.
    patch("LOG.idx", nelts_pos, nelts);
    patch("LOG.idx", root_pos, -1);
    std::filesystem::resize_file("LOG.idx", first_node);
    ASSERT_EQ(open(OpenMode::update), 0);
    for (const int number : numbers) ASSERT_EQ(ADDREC8(fd, small_record(number)), IOGOOD);
  }

  // A node is its place in the file, counted from 0, with its numbers or its children.
  static std::string tree(std::size_t offset = first_node) {
    const std::string index = contents("LOG.idx");
    std::string text;
    // The count is at offset + 2 and the entries start at offset + 4, each a 4-byte pointer and a
    // 4-byte number. Type 0 is a leaf, whose numbers are printed, and otherwise the pointer leads
    // to a child.
    for (std::size_t i = 0; i < to_size(load<std::int16_t>(index, offset + 2)); ++i) {
      const std::size_t slot = offset + 4 + i * 8;
      text += index[offset] == 0 ? std::to_string(load<std::int32_t>(index, slot + 4))
                                 : tree(to_size(load<std::int32_t>(index, slot)));
      text += ' ';
    }
    // With 5 entries a node takes 44 bytes, so one that starts 88 bytes after first_node is number
    // 2.
    const std::size_t node_size = 4 + to_size(load<std::int16_t>(index, nelts_pos)) * 8;
    return formatted("%zu(%s)", (offset - first_node) / node_size, trim(text).c_str());
  }

  static constexpr std::size_t first_node = first_key_pos + 18;
};

TEST_F(Format, AFullNodeSplitsByWhereTheValueFalls) {
  // The old root moves to node 1, as the root must stay at place 0. A value beyond either end gets
  // a new node to itself and the full one stays whole. Otherwise node 2 takes the lower half and
  // both end up with three: 25 joins 10 and 20, while 35 stays with 40 and 50.
  const std::pair<int, const char*> cases[] = {
      {60, "0(1(10 20 30 40 50) 2(60))"}, {5, "0(2(5) 1(10 20 30 40 50))"},
      {15, "0(2(10 15 20) 1(30 40 50))"}, {25, "0(2(10 20 25) 1(30 40 50))"},
      {35, "0(2(10 20 30) 1(35 40 50))"}, {45, "0(2(10 20 30) 1(40 45 50))"}};
  for (const auto& [number, shape] : cases) {
    create_numbered(5, {10, 20, 30, 40, 50, number});
    EXPECT_EQ(tree(), shape);
  }
}

TEST_F(Format, TheRootStaysInPlaceAndFreedNodesAreTakenLastFirst) {
  create_numbered(2, {1, 2, 3, 4, 5});
  EXPECT_EQ(tree(), "0(4(1(1 2) 2(3 4)) 5(3(5)))");
  remove({5});
  EXPECT_EQ(tree(), "0(1(1 2) 2(3 4))");
  // Adding 5 took nodes 3, 4 and 5 for the leaf, the old root and its new neighbour. Removing it
  // freed them in the order 3, 5, 4, so the same three needs are now met by 4, 5 and 3.
  ASSERT_EQ(ADDREC8(fd, small_record(0)), IOGOOD);
  EXPECT_EQ(tree(), "0(3(4(0)) 5(1(1 2) 2(3 4)))");
  remove({0, 1, 2, 3, 4});
  EXPECT_EQ(tree(), "0()");
}

TEST_F(Format, ANewPairIsAHeaderAndAnEmptyRootForEachKey) {
  ASSERT_EQ(open_small_log(), 0);
  const auto field = [](std::string name, const std::string& rest) {
    // Pads a short name with zero bytes to 20 and cuts a longer one.
    name.resize(20);
    return name + rest;
  };
  // The s suffix keeps the zero bytes in the literals. The character 2 after the signature is the
  // byte 50, which agrees with a first root of 4 + 50 * 8 = 404 bytes.
  const std::string header =
      "KALDRIX110"
      "2\0\x0c\0\4\0\3\0\xff\xff\xff\xff"s +
      field("number", "\2\0\0\0\4\0"s) + field("name", "\0\0\4\0\3\0"s) +
      field("a_grade_with_a_long_", "\0\0\7\0\1\0"s) + field("note", "\0\0\x08\0\4\0"s) +
      "\0\0\4\0\0\0\1\0\0\0\xff\xff\xff\xff\xb4\0\0\0"s +  // root at 180
      "\4\0\3\0\1\0\0\0\0\0\xff\xff\xff\xff\x48\2\0\0"s +  // 180 + 404
      "\7\0\1\0\1\0\0\0\0\0\xff\xff\xff\xff\x72\4\0\0"s;   // 584 + 554
  EXPECT_EQ(contents("LOG.idx"), header + std::string(404 + 554 + 454, '\0'));
  EXPECT_EQ(contents("LOG.dat"), "");
  EXPECT_EQ(LASTKEY8(0, record), IOEOF);
}

TEST_F(Format, FileNamesComeFromTheBaseName) {
  make_file("d.x/keep", "");
  // An extension that is given stays on the data file, and a bare dot counts as none. The dot in
  // D.X belongs to the folder and must not be taken for an extension.
  for (const char* name : {"A.REC", "B.", "C:\\D.X\\C"}) {
    EXPECT_GE(OPEN_FILE8(name, small_reclen, OpenMode::update, small_keys, small_fields), 0);
  }
  EXPECT_THAT(files_in(), ElementsAre("A.REC", "A.idx", "B.dat", "B.idx", "d.x"));
  EXPECT_THAT(files_in("d.x"), ElementsAre("C.dat", "C.idx", "keep"));
}

TEST_F(Format, FreedRecordPlacesAreLinkedAndTakenLastFirst) {
  create(5, {1, 2, 3});
  remove({1, 3});
  // A freed record's number is overwritten with the place freed before it: -1 ends the list at
  // place 0, and place 24 links to 0. So 4 goes to 24, 5 to 0, and 6 is appended.
  EXPECT_EQ(contents("LOG.dat"), small_record(-1) + small_record(2) + small_record(0));
  EXPECT_EQ(load<std::int32_t>(contents("LOG.idx"), free_record_pos), 24);
  for (const int number : {4, 5, 6}) ASSERT_EQ(ADDREC8(fd, small_record(number)), IOGOOD);
  EXPECT_EQ(contents("LOG.dat"),
            small_record(5) + small_record(2) + small_record(4) + small_record(6));
}

}  // namespace
}  // namespace tarvo::test
