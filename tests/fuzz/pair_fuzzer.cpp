// Opens, walks and changes a damaged pair. Statuses and fatal messages are fine; a crash, a hang or
// a huge allocation is not.
//
// The input is a list of four-byte edits to a sound pair, which keeps most inputs past the header
// check and small enough to keep as regression cases.

#include <filesystem>

#include "platform/console.h"
#include "platform/scratch_folder.h"
#include "recmgr/file_desc.h"
#include "runtime/window.h"
#include "tests/recmgr/small_log.h"

namespace tarvo::test {
namespace {

struct FatalMessage {};

// Answers every message with Enter, and turns the end of the program into an exception.
class AgreeableConsole final : public platform::Console {
  bool has_colour() const override { return true; }
  void show(const platform::Frame& /*frame*/) override {}
  void invalidate() override {}
  void bell() override {}
  void add_line(std::string_view /*text*/) override {}
  bool key_waiting() override { return false; }
  platform::Input read(platform::Mouse /*mouse*/) override { return platform::keys::enter; }
  void discard_keys() override {}
  void release(platform::Leave /*where*/) override { throw FatalMessage{}; }
};

std::string numbered(int number) {
  return small_record(number, std::to_string(number % 7), "ABC"[number % 3]);
}

struct Workshop {
  Workshop() {
    platform::set_console(&console);
    open_window(1, 1, window_rows, screen_cols);
    const std::filesystem::path start = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const int fd = create_small_log(3);
    std::string record;
    for (int i = 0; i < 30; ++i) static_cast<void>(ADDREC8(fd, numbered(i * 7 % 30)));
    for (int i = 8; i < 16; ++i) {
      if (EXACTKEY8(fd, record = numbered(i)) == IOGOOD) static_cast<void>(DELREC8(fd));
    }
    KX_fd() = {};
    files = {platform::read_file("LOG.idx").value(), platform::read_file("LOG.dat").value()};
    std::filesystem::current_path(start);
  }

  AgreeableConsole console;
  platform::ScratchFolder folder;
  std::array<std::string, 2> files;
};

void damage(std::array<std::string, 2>& files, std::string_view edits) {
  for (; edits.size() >= 4; edits.remove_prefix(4)) {
    const unsigned kind = to_byte(edits[0]);
    std::string& file = files[kind % 8 == 0 ? 1 : 0];
    if (file.size() < 8) continue;
    const std::size_t at = load<std::uint16_t>(edits, 1) % (file.size() - 4);
    if (kind >= 250) {
      file.resize(at);
    } else if (kind >= 128) {  // four bytes from nearby: often another node's offset
      file.replace(at, 4, file.substr((at + to_byte(edits[3])) % (file.size() - 4), 4));
    } else {
      file[at] = edits[3];
    }
  }
}

void exercise(int fd) {
  std::string record = numbered(0);
  for (int key = 1; key <= 3 && SELECTINX8(fd, key) == IOGOOD; ++key) {
    for (Status s = RESET_FILE8(fd, record); s == IOGOOD;) s = NEXTKEY8(fd, record);
    for (Status s = LASTKEY8(fd, record); s == IOGOOD;) s = PREVKEY8(fd, record);
    for (int i = 0; i < 6; ++i) static_cast<void>(ADDREC8(fd, numbered(key * 6 + i * 11)));
    if (EXACTKEY8(fd, record = numbered(key)) == IOGOOD)
      static_cast<void>(UPDREC8(fd, numbered(key + 90)));
    for (int i = 0; i < 14 && PARTKEY8(fd, record = numbered(i % 5)) == IOGOOD; ++i) {
      static_cast<void>(DELREC8(fd));
    }
  }
}

}  // namespace
}  // namespace tarvo::test

extern "C" int LLVMFuzzerTestOneInput(const char* input, std::size_t size) {
  using namespace tarvo;
  using namespace tarvo::test;
  static Workshop workshop;
  auto files = workshop.files;
  damage(files, {input, size});
  const std::string base = workshop.folder.path() + "/LOG";
  if (!platform::write_file(base + ".idx", files[0]) ||
      !platform::write_file(base + ".dat", files[1])) {
    std::abort();
  }
  try {
    const int fd = OPEN_FILE8(base, small_reclen, OpenMode::update, small_keys, small_fields);
    if (fd >= 0) exercise(fd);
  } catch (const FatalMessage&) {
  }
  KX_fd() = {};
  return 0;
}
