/*
 * Checks that the shared help files hold a text for each topic that the forms and reports name,
 * then uses help in the running entry program. The first part reads the help pairs directly; the
 * second types keys at a pseudoterminal and waits for the screen to answer.
 */
#include <filesystem>

#include "help/help_pair.h"
#include "listing/reports.h"
#include "runtime/text.h"
#include "tests/e2e/samples.h"
#include "tests/support/fixtures.h"
#include "tests/support/pty_program.h"

namespace tarvo::test {
namespace {

using ProgramHelp = FolderTest;

void expect_texts(std::string_view help_file, const std::vector<int>& topics) {
  HelpPair pair(std::string(help_file.substr(0, help_file.find('.'))));
  ASSERT_TRUE(pair.open_help());
  for (const int topic : topics) {
    const auto ndx = pair.read_ndx(topic);
    // A topic without an index entry falls back on a default help_ndx, so the check can name it
    // instead of reading an empty value.
    EXPECT_GT(ndx.value_or(help_ndx{}).help_len, 60) << help_file << " lacks topic " << topic;
  }
}

TEST_F(ProgramHelp, EveryTopicThatAProgramPassesHasAText) {
  copy_shared_files();
  for (const Sample& sample : samples()) {
    std::vector topics{2, 3, 4, 5, 14, 25, 26};
    for (const auto& field : sample.form.fields) topics.push_back(field.topic);
    expect_texts(sample.form.help_file, topics);
  }
  using namespace listing;
  for (const auto* report : {&contact_report, &property_report, &vital_report, &guide_report}) {
    std::vector topics{1, 2, 4, 5, 7, 14};
    // Each range takes two topics, its own number and the next.
    for (const Range& range : report->ranges)
      topics.insert(topics.end(), {range.topic, range.topic + 1});
    expect_texts(report->help_file, topics);
  }
}

TEST_F(ProgramHelp, F1AnswersInAMenuAFieldAndAQuestionEvenWithoutTheIndex) {
  copy_shared_files();
  const std::string index = contents("tvocont.NDX");
  std::filesystem::remove("tvocont.NDX");
  PtyProgram program({"tvocont"});
  program.wait_for(" SELECT ")
      .type("{F1}")
      .wait_for("MAIN MENU")
      .type("{Esc}")
      .wait_for(" SELECT ");
  // The index was rebuilt from the help file and has to match the packed one to the byte.
  EXPECT_EQ(contents("tvocont.NDX"), index);

  program.type("aSm\x05").wait_for("LAST NAME").type("{Esc}").wait_for(" ADD  ");
  // The Sm typed before help opened is still in the field, so ith completes it to Smith.
  program.type("ith").wait_for(6, 7, "Smith_").type("{Down}" + samples()[0].keys + "{Esc}");
  program.wait_for(" SELECT ").type("drp\r{F1}").wait_for("DELETE THIS RECORD?");
  program.type("{Esc}").wait_for("Really Delete This Record ? NO");
}

TEST_F(ProgramHelp, ATopicIsCreatedShapedAndEditedInARealEditorAndLasts) {
  {
    PtyProgram program({"tvocont"});
    program.wait_for(" SELECT ").type("{F1}").wait_for("F10 To Create").type("{F10}{F2}");
    program.type('r' + repeat("{Left}", 40) + "\rm{Up}{Right}\rc {Esc}").wait_for("SAVE SETUP");
    program.type("\r{F2}e").wait_for("kaldhelp.txt").type("Our own words\x0f").wait_for("Write");
    program.type("\r").wait_for("Wrote").type("\x18").wait_for(12, 2, "│Our own words");
    EXPECT_EQ(program.type("{Esc}{Esc}").wait_for_exit(), 0);
  }
  PtyProgram program({"tvocont"});
  // A new process shows the text and the corner at row 11, column 41, so both the words and the
  // new shape were saved.
  program.wait_for(" SELECT ").type("{F1}").wait_for(12, 2, "│Our own words").wait_for(11, 41, "╕");
  // This nano changes nothing and fails, and the earlier text must stay.
  install_script("nano", "exit 3");
  program.type("{F2}e").wait_for("tvoe: nano ended with exit code 3").wait_for("Press Enter");
  program.type("\r").wait_for(12, 2, "│Our own words").type("{Esc}").wait_for(" SELECT ");
  // The file kaldhelp.txt that the editor worked on is gone again.
  EXPECT_THAT(files_in(),
              testing::ElementsAre("TVOCONT.dat", "TVOCONT.idx", "tvocont.HLP", "tvocont.NDX"));
}

}  // namespace
}  // namespace tarvo::test
