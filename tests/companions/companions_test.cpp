/*
 * Calls the companions' entry functions directly and judges them by exit code, files left behind
 * and printer output. Short shell scripts, installed under the names the companions look up, stand
 * in for outside programs and show what arguments arrived. The tree lister runs in a child
 * process, as its test changes stdout and the user.
 */
#include "companions/companions.h"

#include <unistd.h>

#include <filesystem>

#include "tests/support/fixtures.h"

namespace tarvo::test {
namespace {

namespace fs = std::filesystem;
using namespace companions;
using testing::ElementsAre;
using testing::MatchesRegex;

class Companions : public FolderTest {
 protected:
  // Nobody is there to press Enter, even when the tests are run by hand.
  Companions() { EXPECT_NE(std::freopen("/dev/null", "r", stdin), nullptr); }
};

int tvocmd(const std::string& command) { return command_processor({"/c", command}); }

TEST_F(Companions, TvocmdRunsTypesAndDeletes) {
  // The script prints the number and the text of its arguments. The three come out as typed, so
  // nothing has expanded them, and its exit code 4 comes through.
  install_script("say", "echo \"$#:$*\"; exit 4");
  EXPECT_EQ(tvocmd("say $HOME * `x`>C:\\Said.txt"), 4);
  EXPECT_EQ(contents("Said.txt"), "3:$HOME * `x`\n");
  EXPECT_EQ(tvocmd("TYPE said.TXT > Prn:"), 0);
  EXPECT_EQ(contents(outside("printer")), contents("Said.txt"));
  fs::create_symlink("Said.txt", "link");
  EXPECT_EQ(tvocmd("say > C:\\LINK"), 4);
  EXPECT_EQ(contents("Said.txt"), "0:\n");
  fs::remove("link");
  EXPECT_EQ(tvocmd("del C:\\SAID.TXT"), 0);
  EXPECT_THAT(files_in(), ElementsAre());
}

TEST_F(Companions, TvocmdRefusesAnythingElse) {
  install_script("say", "echo words");
  make_file(outside("keep"), "kept");
  for (const char* command :
       {"", "say >> x", "say > a > b", "say >", "say | say", "say < x", "say; say", "nonesuch > x",
        "type missing > prn", "del", "del C:\\..\\keep", "say > C:\\..\\keep", "say > /dev/full"}) {
    EXPECT_NE(tvocmd(command), 0) << command;
  }
  EXPECT_THAT(files_in(), ElementsAre());
  EXPECT_THAT(files_in(outside("")), ElementsAre("bin", "keep", "office"));
  EXPECT_EQ(contents(outside("keep")), "kept");
}

TEST_F(Companions, TvodListsAnAwkwardTreeCompletelyInPlainLines) {
  const std::string long_name = repeat("0123456789", 10);
  for (const char* name : {"b.txt", "A new\nline \x1b[2J", "caf\xc3\xa9\xff", "sub/~1%x%<Blink>"}) {
    // One byte more than 1024, so the last column has to round up to 2.
    make_file(outside("docs/") + name, std::string(1025, 'x'));
  }
  make_file(outside("docs/sub/" + long_name + "/x"), "");
  // A lister that followed this link would go round without end.
  fs::create_directory_symlink("..", outside("docs/sub/loop"));
  fs::create_directory(outside("docs/locked"));
  fs::permissions(outside("docs/locked"), fs::perms::none);
  // Lets a user other than the owner pass through to docs.
  fs::permissions(outside(""), fs::perms{0711});
  set_env("TARVO_DRIVE_D", outside("docs"));

  // Root could read the locked folder, so root becomes user 65534 first. The listing is opened
  // before that, while the folder can still be written, and 99 marks a failed preparation.
  const auto list_as_a_user = [] {
    const bool ready =
        std::freopen("listing", "w", stdout) != nullptr && (geteuid() != 0 || setuid(65534) == 0);
    std::_Exit(ready ? tree_lister({"d:"}) : 99);
  };
  EXPECT_EXIT(list_as_a_user(), testing::ExitedWithCode(0), "");
  fs::permissions(outside("docs/locked"), fs::perms::owner_all);

  std::vector<std::string> lines = dos_lines(contents("listing"));
  for (std::string& line : lines) {
    // A dated line has 14 characters of date and time from column 37, counted from 0. They vary,
    // so their shape is checked and a fixed word takes their place.
    if (line.size() < 51 || line[39] != '-') continue;
    EXPECT_THAT(line.substr(37, 14), MatchesRegex("..-..-.. 1[23]:.."));
    line.replace(37, 14, "(when)");
  }
  EXPECT_THAT(
      lines,
      ElementsAre("D:\\", "  A new{0A}line {1B}[2J              (when)             1025      2",
                  "  b.txt                              (when)             1025      2",
                  "  caf{E9}{xFF}                       (when)             1025      2",
                  "D:\\locked\\                           (when)            <DIR>",
                  "  (this directory cannot be read)",
                  "D:\\sub\\                              (when)            <DIR>",
                  "  loop                               (when)           <LINK>",
                  "  ~1%x%<Blink>                       (when)             1025      2",
                  "D:\\sub\\" + long_name.substr(0, 73),
                  "    " + long_name.substr(73) + "\\     (when)            <DIR>",
                  "  x                                  (when)                0      0"));
  EXPECT_NE(tree_lister({"E:"}), 0);
}

TEST_F(Companions, TvoeGivesTheEditorLineFeedsAndKeepsTheFileWhenItFails) {
  make_file("Text.txt", "one\r\n");
  fs::permissions("Text.txt", fs::perms{0600});
  // The script gets --wait as $1 and the file as $2, so the quoted program name with its blank
  // must stay one word.
  install_script("my editor", R"(cp "$2" seen; echo "$1" >>"$2")");
  set_env("EDITOR", "'my editor' --wait");
  EXPECT_EQ(editor({"TEXT.TXT"}), 0);
  EXPECT_EQ(contents("seen"), "one\n");
  EXPECT_EQ(contents("Text.txt"), "one\r\n--wait\r\n");
  EXPECT_EQ(fs::status("Text.txt").permissions(), fs::perms{0600});

  install_script("spoil", "echo spoilt >$1; exit 1");
  // VISUAL goes before EDITOR, which would still succeed. The three failures are a bad exit code,
  // a file that is gone, and no such program.
  for (const char* failing : {"spoil", "rm", "nonesuch"}) {
    set_env("VISUAL", failing);
    EXPECT_NE(editor({"Text.txt"}), 0);
    EXPECT_EQ(contents("Text.txt"), "one\r\n--wait\r\n");
  }
  EXPECT_THAT(files_in(), ElementsAre("Text.txt", "seen"));
}

TEST_F(Companions, TvobHandsThePagerTheFileAndNeverAnOption) {
  make_file("-README", "");
  install_script("less", "echo \"$*\" >seen");
  set_env("PAGER", "less -R");
  EXPECT_EQ(browser({"-readme"}), 0);
  // The leading ./ keeps the name from being read as an option.
  EXPECT_EQ(contents("seen"), "-R -+F -+E ./-README\n");
  EXPECT_NE(browser({"missing"}), 0);
}

}  // namespace
}  // namespace tarvo::test
