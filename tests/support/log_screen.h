// The in-memory screen as a log program has it after its start.
#pragma once

#include "logs/startup.h"
#include "recmgr/file_desc.h"
#include "runtime/window.h"
#include "tests/support/fixtures.h"

namespace tarvo::test {

class LogScreenTest : public ScreenTest {
 protected:
  LogScreenTest() { start_log_program("prog.hlp"); }
  ~LogScreenTest() override {
    KX_fd() = {};
    close_window();
  }
};

}  // namespace tarvo::test
