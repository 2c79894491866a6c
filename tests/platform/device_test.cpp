#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "platform/file.h"
#include "platform/printer.h"
#include "tests/support/fixtures.h"

namespace tarvo::test {
namespace {

using namespace platform;

// OUT.LST, which is the printer too, is a pseudo-terminal. While its output is stopped it looks as
// a USB printer does with a write in flight.
class Device : public ScreenTest {
 protected:
  Device() {
    openpty(&far_end_, &line_, nullptr, nullptr, nullptr);
    std::filesystem::create_symlink(ttyname(line_), "OUT.LST");
    set_env("TARVO_PRINTER", "OUT.LST");
  }
  ~Device() override {
    close(line_);
    unplug();
  }

  void stall() const { tcflow(line_, TCOOFF); }
  void go_on() const { tcflow(line_, TCOON); }
  void unplug() { close(std::exchange(far_end_, -1)); }

  // The device has accepted the job's last write, and stalls then.
  std::unique_ptr<File> stalled(std::unique_ptr<File> job) const {
    go_on();
    EXPECT_TRUE(job->write("the totals"));
    stall();
    return job;
  }

  // The key is typed when a wait has gone on for long enough to look for one.
  void in_the_wait(std::function<void()> event, std::string_view key) {
    console.then(std::move(event)).type(key).polls_before_key = 0;
  }

 private:
  int far_end_ = -1;
  int line_ = -1;
};

TEST_F(Device, AJobIsDoneOnlyWhenAllOfItWasTaken) {
  in_the_wait([this] { go_on(); }, "x");
  EXPECT_TRUE(stalled(open_printer())->close());
  EXPECT_TRUE(console.script_is_used_up());

  in_the_wait([this] { unplug(); }, "x");
  EXPECT_FALSE(stalled(open_printer())->close());
}

TEST_F(Device, EscEndsTheLastWaitOfAPrinterAndOfADiskName) {
  in_the_wait([] {}, "{Esc}");
  EXPECT_FALSE(stalled(open_printer())->close());
  in_the_wait([] {}, "{Esc}");
  EXPECT_FALSE(stalled(open_file("OUT.LST", Open::overwrite))->close());
}

TEST_F(Device, AJobThatWasGivenUpIsNotWaitedForAgain) {
  const auto job = stalled(open_printer());
  in_the_wait([] {}, "{Esc}");
  EXPECT_FALSE(job->write("more"));
  console.polls_before_key = 0;  // a second wait would run out of keys
  EXPECT_FALSE(job->close());
}

}  // namespace
}  // namespace tarvo::test
