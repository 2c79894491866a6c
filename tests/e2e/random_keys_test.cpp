// Random keys into every program. TARVO_RANDOM_KEYS and TARVO_RANDOM_SEED make the run longer or
// another one.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/environment.h"
#include "tests/e2e/samples.h"
#include "tests/support/fixtures.h"
#include "tests/support/pair_audit.h"
#include "tests/support/pty_program.h"

namespace tarvo::test {
namespace {

// The total for one test, shared by all the launches it needs, not a number for each launch.
const int key_count = std::stoi(platform::setting("TARVO_RANDOM_KEYS").value_or("400"));
const int seed = std::stoi(platform::setting("TARVO_RANDOM_SEED").value_or("1"));

// Each test gets its own folder with an editor and a pager that ask for nothing, so that random
// keys cannot get stuck in either.
class RandomKeys : public FolderTest, public testing::WithParamInterface<const char*> {
 protected:
  RandomKeys() {
    copy_shared_files();
    install_script("scribble", "echo 'some words' >>\"$1\"");
    set_env("EDITOR", "scribble");
    set_env("PAGER", "true");
    // ncurses waits this many milliseconds after an Esc for the rest of a sequence. At 0 a lone
    // Esc costs no time.
    set_env("ESCDELAY", "0");
    // Also from the programs that a menu starts, whose exit codes are not seen here.
    for (const char* options : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
      // The sanitizers append the process number to this path, so each process writes a file of
      // its own and the test can collect them all at the end.
      set_env(options, "log_path=" + outside("findings/log"));
    }
    std::filesystem::create_directory(outside("findings"));
  }

  std::string random_key() {
    // A key that stands here more often comes up more often: Enter is there over 30 times, to get
    // through the fields and questions.
    static const std::vector<std::string> keys =
        key_bytes(repeat("\r", 30) + repeat("{Esc}", 4) +
                  "aaiccddppsrrlmwyyyneoqtuvx  1123790.-%~<\t\t\b\x03"
                  "{Up}{Down}{Down}{Left}{Right}{Home}{End}{Ins}{Del}{PgUp}{PgDn}{F1}{F2}{F2}{F10}{"
                  "é}{Alt-x}");
    // The four numbers past the end stand for other input. With 100 keys, 0 to 99 would pick a
    // key, 100 a click, and 101 to 103 a random byte.
    const auto choice = random() % (keys.size() + 4);
    if (choice < keys.size()) return keys[choice];
    if (choice > keys.size()) {
      // Ctrl-S would rightly stop the output of a child that has the terminal in line mode.
      const char byte = static_cast<char>(random());
      // The braces make a string of exactly one char, so a NUL is sent too and does not turn into
      // an empty string.
      return {byte == '\x13' ? '\0' : byte};
    }
    const int col = 1 + static_cast<int>(random() % 30);
    const int row = 1 + static_cast<int>(random() % 24);
    // A press, ending in M, and the release at the same place, ending in m, as xterm reports the
    // left button.
    return formatted("\x1b[<0;%d;%dM\x1b[<0;%d;%dm", col, row, col, row);
  }

  // GoogleTest builds a new fixture for each test, so every program starts from the same seed,
  // whatever ran before it.
  std::mt19937 random{static_cast<unsigned>(seed)};
};

TEST_P(RandomKeys, CauseNoCrashNoHangAndNoDamage) {
  // Puts three records into each log first, so that the keys have something to change. The 4 is
  // the number of the next record.
  for (const Sample& log : samples()) {
    PtyProgram program({log.program});
    program.wait_for(" SELECT ").type('a' + repeat(log.keys, 3)).wait_for(21, 77, "4");
  }
  // Random keys often quit the program. It is then started again and the count goes on, until
  // key_count keys have been sent in all.
  for (int typed = 0; typed < key_count;) {
    PtyProgram program({GetParam()});
    program.wait_for("Esc ");
    for (; typed < key_count && !program.has_ended(); ++typed) {
      program.send(random_key()).wait_until_read();
    }
    if (!program.has_ended()) program.signal(SIGTERM);
    // A program that quit by a key must return 0, and one stopped here 128 + 15 = 143. Anything
    // else counts as a crash.
    EXPECT_THAT(program.wait_for_exit(), testing::AnyOf(0, 128 + SIGTERM)) << program.text();
  }
  for (const std::string& name : files_in(outside("findings")))
    ADD_FAILURE() << contents(outside("findings/" + name));
  for (const Sample& log : samples()) audit_pair(std::string(log.form.layout.base_name));
}

INSTANTIATE_TEST_SUITE_P(Into, RandomKeys,
                         testing::Values("tvocont", "tvopb", "tvovr", "tvoog", "tvocontl", "tvopbl",
                                         "tvovrl", "tvoogl", "tvomain", "tvocomnu", "tvopbmnu",
                                         "tvovrmnu", "tvoogmnu", "tvodemo", "tvoree"));

}  // namespace
}  // namespace tarvo::test
