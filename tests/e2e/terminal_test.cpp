/*
 * Checks how programs deal with the terminal, by running a probe that draws a framed screen and
 * numbers each key it reads. The tests compare the screen, the key codes and the state of the
 * terminal with what is expected under various TERM values, sizes and signals. Most wait for the
 * adapter's name or the frame's corner first, which shows that the probe has drawn its screen and
 * can be sent keys. The running number of the keys is itself a check, as a lost or extra key
 * shifts all that follow.
 */
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "platform/ascii.h"
#include "tests/support/fixtures.h"
#include "tests/support/pty_program.h"

namespace tarvo::test {
namespace {

using Terminal = FolderTest;

const std::vector<std::string> probe = {TARVO_PROBE};

TEST_F(Terminal, ShowsAFramedScreenOnEveryKindOfTerminal) {
  const struct {
    // An empty no_color counts as not set: such rows still expect VGA, except for vt100, which has
    // no colours.
    const char *term, *locale, *no_color, *adapter, *corner, *control_bytes;
    int rows;
  } cases[] = {
      {"xterm-256color", "C.UTF-8", "", "VGA", "═╝", "←[2J•é¢", 24},
      {"xterm-256color", "xx_XX.UTF-8", "1", "Mono", "═╝", "←[2J•é¢", 25},
      {"xterm-256color", "C", "", "VGA", "─┘", "<[2J.ec", 25},
      {"screen", "C", "", "VGA", "─┘", "<[2J.ec", 24},
      {"vt100", "C", "", "Mono", "─┘", "<[2J.ec", 24},
      {"ansi", "C.UTF-8", "", "VGA", "═╝", "←[2J•é¢", 24},  // its corner would scroll the screen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.term) + ' ' + c.locale);
    set_env("TERM", c.term);
    set_env("LC_ALL", c.locale);
    set_env("NO_COLOR", c.no_color);
    PtyProgram program(probe, {.rows = c.rows});
    // Rows and columns count from 1 here but from 0 in the probe, so what it writes at 1, 2 is
    // looked for at 2, 3.
    program.wait_for(24, 79, c.corner).wait_for(2, 3, c.adapter).wait_for(3, 3, c.control_bytes);
    // On 24 rows the probe's last line has no place and is left out.
    if (c.rows == 25) program.wait_for(25, 79, ".!");
    if (std::string_view(c.adapter) == "VGA") {
      EXPECT_EQ(program.attr(24, 80), 0x1F);
      // The probe puts its five attributes in columns 3 to 7 of this row, so column 6 has the
      // fourth, 0x87, and column 7 the fifth, 0x4E.
      EXPECT_EQ(program.attr(4, 6), 0x87);
      EXPECT_EQ(program.attr(4, 7), 0x4E);
    } else {
      // Without colours the first four attributes must still differ: 0x01 is underlined, 0x0F
      // bold, 0x70 reverse and 0x87 blinking.
      EXPECT_EQ(program.look(4, 3) + program.look(4, 4) + program.look(4, 5) + program.look(4, 6),
                "underline bold reverse blink ");
      EXPECT_EQ(program.attr(24, 80), 0x0F);
    }
  }
}

TEST_F(Terminal, KeysArriveAsThePcsUnderEveryTerm) {
  // Bytes as terminals send them, and the scan code and character they must become. Some keys
  // appear in several forms, since terminals disagree. 00 00 is a sequence that means no known key
  // but must still be swallowed whole.
  const std::pair<const char*, const char*> keys[] = {{"\x1b[A", "48 00"},
                                                      {"\x1bOB", "50 00"},
                                                      {"\x1b[C", "4D 00"},
                                                      {"\x1bOD", "4B 00"},
                                                      {"\x1b[H", "47 00"},
                                                      {"\x1b[1~", "47 00"},
                                                      {"\x1bOF", "4F 00"},
                                                      {"\x1b[4~", "4F 00"},
                                                      {"\x1b[5~", "49 00"},
                                                      {"\x1b[6~", "51 00"},
                                                      {"\x1b[2~", "52 00"},
                                                      {"\x1b[3~", "53 00"},
                                                      {"\x1bOP", "3B 00"},
                                                      {"\x1b[[B", "3C 00"},
                                                      {"\x1b[13~", "3D 00"},
                                                      {"\x1bOS", "3E 00"},
                                                      {"\x1b[[E", "3F 00"},
                                                      {"\x1b[17~", "40 00"},
                                                      {"\x1b[20~", "43 00"},
                                                      {"\x7f", "0E 08"},
                                                      {"\b", "0E 08"},
                                                      {"\r", "1C 0D"},
                                                      {"\x03", "2E 03"},
                                                      {"\x1a", "2C 1A"},
                                                      {"\x13", "1F 13"},
                                                      {"\x1bx", "00 00"},
                                                      {"\x1b[1;5D", "00 00"},
                                                      {"\x1b[99;7z", "00 00"},
                                                      {"\x1b\x1b[A", "00 00"},
                                                      {"é", "00 82"},
                                                      {"日", "00 00"},
                                                      {"\x1b", "01 1B"},
                                                      {"\x1b]11;rgb:0/0/0\a", "00 00"},
                                                      {"\x1bP>|xterm\x1b\\", "00 00"},
                                                      {"\x1b[Z", "0F 00"}};
  for (const char* term : {"xterm-256color", "tmux-256color", "screen", "linux"}) {
    SCOPED_TRACE(term);
    set_env("TERM", term);
    PtyProgram program(probe);
    program.wait_for("VGA");
    int count = 0;
    for (const auto& [bytes, key] : keys) {
      // Each entry must count as exactly one key. If the tail of a sequence were read as further
      // keys, the next number would not match. Waiting here also keeps a lone Esc apart from the
      // bytes of the next entry.
      program.send(bytes).wait_for(formatted("%d: %s", ++count, key));
    }
    // Two Escs at once are two keys, hence count + 2, while in the table an Esc before an arrow
    // sequence makes one key with it.
    program.send("\x1b\x1b").wait_for(formatted("%d: 01 1B", count + 2));
    EXPECT_EQ(program.type("{F10}").wait_for_exit(), 0);
  }
}

TEST_F(Terminal, APasteOf100KBArrivesWhole) {
  // 15 bytes 7000 times are 105,000, and the $ at the end makes the probe show its checksum.
  const std::string paste = repeat("The quick fox.\r", 7000) + '$';
  unsigned sum = 0;
  // The same steps as in the probe, in unsigned arithmetic that wraps alike on both sides. The
  // order of the bytes matters to the result, so swapped ones show up as well as lost ones.
  for (const char c : paste) sum = sum * 31 + static_cast<unsigned>(c);
  PtyProgram program(probe);
  program.wait_for("VGA").send(paste).wait_for(formatted("sum %u", sum));
}

TEST_F(Terminal, OneChangedCellCostsAFewBytes) {
  PtyProgram program(probe);
  program.wait_for("VGA").type("a").wait_for("1: 1E 61");
  const std::size_t before = program.bytes_received();
  // The same key again changes only the counter from 1 to 2. The 40 bytes leave room for moving
  // the cursor but not for drawing the line or the screen again.
  program.type("a").wait_for("2: 1E 61");
  EXPECT_LT(program.bytes_received() - before, 40U);
}

TEST_F(Terminal, ReportsTheMouseOnlyWhileAClickIsAwaited) {
  PtyProgram program(probe);
  program.wait_for("VGA");
  EXPECT_FALSE(program.mouse_is_reported());
  // Row 5, column 70 of the terminal is 4, 69 for the probe, which counts from 0.
  program.type("m").click(5, 70).wait_for("click 4 69");
  EXPECT_FALSE(program.mouse_is_reported());
}

TEST_F(Terminal, AResizeClipsAndRepaintsAndIsNoKey) {
  PtyProgram program(probe);
  program.wait_for(24, 80, "╝");
  program.resize(10, 40);
  // The number 1 shows that the resize was not counted as a key, and the 2 further down shows the
  // same for the second one.
  program.type("a").wait_for("1: 1E 61");
  program.resize(30, 100);
  program.wait_for(24, 80, "╝").wait_for(25, 80, "!").type("a").wait_for("2: 1E 61");
}

TEST_F(Terminal, IsLeftAsItWasFoundOnEveryWayOut) {
  // 0 stands for leaving by F10; the others are sent as signals, for which the exit code is 128
  // plus the number, such as 143 for SIGTERM.
  for (const int signal : {0, SIGTERM, SIGINT, SIGHUP}) {
    PtyProgram program(probe);
    program.wait_for("VGA");
    EXPECT_FALSE(program.is_as_found());
    if (signal == 0) {
      program.type("{F10}");
    } else {
      // Sends the signal only once the mouse is being reported, so that the way out has this to
      // switch off too.
      program.type("m").wait_until("the mouse", [&] { return program.mouse_is_reported(); });
      program.signal(signal);
    }
    EXPECT_EQ(program.wait_for_exit(), signal == 0 ? 0 : 128 + signal);
    EXPECT_TRUE(program.is_as_found()) << signal;
    EXPECT_TRUE(program.shows("VGA"));
  }
}

TEST_F(Terminal, ClosingItEndsTheProgramEvenUnderNohup) {
  // An ignored signal stays ignored in the program that is started, so SIGHUP cannot end it. It
  // has to notice the loss of the terminal itself, and so returns 1 and not 129.
  PtyProgram program(probe, {.in_child = [] { std::signal(SIGHUP, SIG_IGN); }});
  program.wait_for("VGA").hang_up();
  EXPECT_EQ(program.wait_for_exit(), 1);
}

TEST_F(Terminal, OneThatWillNotDoGivesOneLineAndExitCode1) {
  // One case each for a size too small by one row, an input that is no terminal, and a TERM that
  // is not known.
  const std::pair<Launch, const char*> cases[] = {
      {{.rows = 23}, "TARVO needs a terminal of at least 80 x 24; this one is 80 x 23."},
      {{.in_child = [] { dup2(open("/dev/null", O_RDONLY), STDIN_FILENO); }},
       "TARVO needs a terminal for its input and output."},
      {{.in_child = [] { set_env("TERM", "nonesuch"); }},
       "TARVO needs a known terminal, not \"nonesuch\"; try TERM=xterm-256color."},
  };
  for (const auto& [launch, line] : cases) {
    PtyProgram program(probe, launch);
    EXPECT_EQ(program.wait_for_exit(), 1);
    EXPECT_EQ(program.row(1), line);
    // The cursor at the start of row 2 shows that one line was written and ended, with nothing
    // after it.
    EXPECT_EQ(program.cursor(), Place(2, 1));
  }
}

TEST_F(Terminal, AChildGetsItSaneAndTheScreenComesBackAfterwards) {
  install_script("child", "echo; echo 'your name?'; read name; echo \"hello $name\"; exec cat");
  PtyProgram program(probe);
  program.wait_for("VGA").type("r").wait_for("your name?");
  EXPECT_TRUE(program.is_as_found());
  // Ctrl-C ends the cat by signal 2, which the probe shows as 128 + 2 = 130. The probe itself must
  // live on and draw its screen again.
  program.type("Ann\r").wait_for("hello Ann").send("\x03");
  program.wait_for("exit 130").wait_for(24, 80, "╝");
  EXPECT_FALSE(program.shows("hello"));

  // This child leaves the terminal in raw mode and is still running when the probe gets its
  // signal. The probe must put back the settings it found at its own start, not those the child
  // left.
  install_script("child", "stty raw; echo 'careless'; exec cat");
  program.type("r").wait_for("careless").signal(SIGTERM);
  EXPECT_EQ(program.wait_for_exit(), 128 + SIGTERM);
  EXPECT_TRUE(program.is_as_found());
}

}  // namespace
}  // namespace tarvo::test
