// The backup and the restore, run as the documents give them.

#include <filesystem>
#include <map>
#include <regex>

#include "tests/support/fixtures.h"

namespace tarvo::test {
namespace {

namespace fs = std::filesystem;

// Each begins by finding the data folder, and ends with its paragraph.
std::vector<std::string> commands_in(const std::string& document) {
  std::string text = contents(TARVO_SOURCE_DIR "/" + document);
  // The manual page is roff, so its tilde and minus signs become plain ones. The .EE after an
  // example leaves an empty line, which ends the paragraph, and the last rule takes off
  // indentation so that data= starts its line.
  const std::pair<const char*, const char*> markup[] = {
      {R"(\\\(ti)", "~"}, {R"(\\-)", "-"}, {R"(\n\.EE)", "\n"}, {"\n +", "\n"}};
  for (const auto& [pattern, meaning] : markup) {
    text = std::regex_replace(text, std::regex(pattern), meaning);
  }
  std::vector<std::string> commands;
  // Each piece keeps its leading newline, and ++at steps past it so that the next search moves on.
  // If no empty line follows, the count is too large and takes the rest of the text.
  for (std::size_t at = 0; (at = text.find("\ndata=", at)) != std::string::npos; ++at) {
    commands.push_back(text.substr(at, text.find("\n\n", at) - at));
  }
  return commands;
}

class Backup : public FolderTest {
 protected:
  Backup() {
    fs::create_directory(home);
    set_env("HOME", home);
    // A date that never changes makes two backups want the same name, so the commands must find
    // another for the second.
    install_script("date", "echo one-moment");
  }

  // Gives the name of the new backup.
  std::string back_up() const {
    const auto before = files_in(home);
    EXPECT_TRUE(run(commands_.at(0)));
    // The first name that was not there before is the backup; one written over an old backup gives
    // no new name and fails the test.
    for (const std::string& name : files_in(home)) {
      if (std::ranges::count(before, name) == 0) return name;
    }
    ADD_FAILURE() << "the backup has no name of its own";
    return "";
  }

  bool restore(const std::string& name) const {
    // The dot stops at the end of the line, so just the source folder changes. The tilde stays
    // unquoted for the shell to turn into HOME.
    return run(std::regex_replace(commands_.at(1), std::regex("from=.*"), "from=~/" + name));
  }

  // Makes the data folder if it is missing.
  static void start_tarvo() { EXPECT_TRUE(run("tarvo tvod")); }

  // Every name under the home folder, with the contents of those that are files.
  std::map<std::string, std::string> everything() const {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
      found[entry.path()] = entry.is_regular_file() ? contents(entry.path()) : "";
    }
    return found;
  }

  const std::string home = outside("my home");
  const std::string data = home + "/.local/share/tarvo";
  const std::string log = data + "/TVOCONT.dat";

 private:
  static bool run(const std::string& command) {
    // The exec line silences every command after it, where a redirection at the end would cover
    // the last one alone.
    return std::system(("exec >/dev/null\n" + command).c_str()) == 0;
  }

  // Element 0 is the backup and element 1 the restore; at() throws if the document lacks one.
  const std::vector<std::string> commands_ = commands_in("README.md");
};

TEST_F(Backup, IsTheSameInEveryDocument) {
  const auto commands = commands_in("README.md");
  ASSERT_EQ(commands.size(), 2U);
  EXPECT_EQ(commands_in("share/tvoread.me"), commands);
  EXPECT_EQ(commands_in("docs/tarvo.1"), commands);
}

TEST_F(Backup, ARestoreKeepsWhatItReplacesEachTime) {
  make_file(log, "good");
  make_file(data + "/TVOCONT.idx", "good index");
  const std::string backup = back_up();
  for (const char* records : {"later", "later still"}) {
    make_file(log, records);
    make_file(data + "/TVOCONT.idx", "later index");
    ASSERT_TRUE(restore(backup));
    EXPECT_EQ(contents(log), "good");
    EXPECT_EQ(contents(data + "/TVOCONT.idx"), "good index");
  }
  EXPECT_EQ(contents(log + ".~1~"), "later");
  EXPECT_EQ(contents(log + ".~2~"), "later still");
}

TEST_F(Backup, ARestoreThatFindsNoLogFailsAndChangesNothing) {
  fs::create_directory(home + "/empty");
  fs::create_symlink(outside("not plugged in"), home + "/stick");
  make_file(home + "/help-only/tvocont.HLP", "help");
  // The first round has no data folder, and a failed restore must not make one; the second has a
  // log to lose.
  for (const bool has_records : {false, true}) {
    if (has_records) make_file(log, "the only copy");
    const auto before = everything();
    for (const char* backup : {"missing", "empty", "stick", "help-only"}) {
      EXPECT_FALSE(restore(backup)) << backup;
      EXPECT_EQ(everything(), before) << backup;
    }
  }
}

TEST_F(Backup, OutlastsALaterOneOfAFolderThatWasMadeAnew) {
  make_file(log, "good");
  const std::string backup = back_up();
  fs::remove_all(data);
  start_tarvo();
  make_file(log, "");
  // The date is the same as for the first backup, which this one must not overwrite.
  back_up();
  ASSERT_TRUE(restore(backup));
  EXPECT_EQ(contents(log), "good");
}

TEST_F(Backup, UsesTheFolderThatTarvoUses) {
  make_file(log, "stale");
  // The second round still has XDG_DATA_HOME set, so TARVO_DATA must win over it.
  for (const auto& [variable, below] : {std::pair{"XDG_DATA_HOME", "/tarvo"}, {"TARVO_DATA", ""}}) {
    const std::string place = home + "/place of " + variable;
    const std::string ours = place + below + "/TVOCONT.dat";
    set_env(variable, place);
    start_tarvo();
    ASSERT_TRUE(fs::exists(place + below + "/tvoread.me"));
    make_file(ours, variable);
    const std::string backup = back_up();
    fs::remove(ours);
    ASSERT_TRUE(restore(backup));
    EXPECT_EQ(contents(ours), variable);
    EXPECT_EQ(contents(log), "stale");
  }
}

TEST_F(Backup, ALinkedFolderIsCopiedAndStaysLinked) {
  make_file(outside("shared/TVOCONT.dat"), "good");
  fs::permissions(outside("shared"), fs::perms::all);
  fs::create_directories(home + "/.local/share");
  fs::create_symlink(outside("shared"), data);
  const std::string backup = back_up();
  make_file(log, "spoilt");
  ASSERT_TRUE(restore(backup));
  // The restore has to write through the link, neither replacing it nor narrowing the open rights
  // of the shared folder.
  EXPECT_TRUE(fs::is_symlink(data));
  EXPECT_EQ(fs::status(data).permissions(), fs::perms::all);
  EXPECT_EQ(contents(outside("shared/TVOCONT.dat")), "good");
}

TEST_F(Backup, ANewAccountGetsAPrivateFolderEvenFromAnOldDisk) {
  // The upper-case name must count as a log too, and the folder made for it is open to its owner
  // alone.
  make_file(home + "/disk/TVOCONT.DAT", "good");
  ASSERT_TRUE(restore("disk"));
  EXPECT_EQ(contents(data + "/TVOCONT.DAT"), "good");
  EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
}

}  // namespace
}  // namespace tarvo::test
