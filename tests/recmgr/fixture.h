// The small log, open on a screen in memory.
#pragma once

#include "recmgr/file_desc.h"
#include "runtime/window.h"
#include "tests/recmgr/small_log.h"
#include "tests/support/fixtures.h"

namespace tarvo::test {

class SmallLogTest : public ScreenTest {
 protected:
  ~SmallLogTest() override { KX_fd() = {}; }

  void create(int nelts, std::initializer_list<int> numbers = {}) {
    KX_fd() = {};
    fd = create_small_log(nelts);
    ASSERT_EQ(fd, 0);
    for (const int number : numbers) ASSERT_EQ(ADDREC8(fd, small_record(number)), IOGOOD);
  }

  // As after a kill: the pair is not closed first.
  void reopen() {
    KX_fd() = {};
    ASSERT_EQ(open_small_log(), fd);
  }

  void go_to(int number) {
    record = small_record(number);
    ASSERT_EQ(SELECTINX8(fd, 1), IOGOOD);
    ASSERT_EQ(EXACTKEY8(fd, record), IOGOOD);
  }

  void remove(std::initializer_list<int> numbers) {
    for (const int number : numbers) {
      go_to(number);
      ASSERT_EQ(DELREC8(fd), IOGOOD);
    }
  }

  static std::string both_files() { return contents("LOG.idx") + '|' + contents("LOG.dat"); }

  // Closes the pair and changes a number in one of its files.
  template <class T>
  static void patch(const std::string& name, std::size_t at, T value) {
    KX_fd() = {};
    std::string bytes = contents(name);
    store(bytes, at, value);
    make_file(name, bytes);
  }

  ScopedWindow base{1, 1, 24, 80};
  int fd = 0;
  std::string record = small_record(0);
};

}  // namespace tarvo::test
