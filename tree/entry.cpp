/*
 * Asks the questions of a run and keeps the answers in Run. The order matters: the target question
 * defaults to the source drive, and an empty user ID falls back to that drive's volume label. Each
 * round of ask_drive redraws the whole screen, so the drives are looked up anew after a wrong
 * entry. write_user_id saves the name that enter_user_id has settled.
 */
#include "tree/entry.h"

#include "menus/devices.h"
#include "menus/keyboard.h"
#include "menus/text.h"
#include "menus/text_file.h"
#include "platform/ascii.h"
#include "tree/screens.h"

namespace tarvo::tree {
namespace {

using namespace menus;

constexpr int longest_entry = 65;
constexpr int drive_row = 7;

void show_available_drives() {
  draw_frame(FrameStyle::double_line, {4, 2, 22, 19}, box_look);
  set_colours(Look{{yellow, red}, {grey, black}});
  write_line({4, 4}, " <Bright White>Available Drives ");
  write_line({5, 4}, "Drive  FreeSpace");
  for (char letter = 'C'; letter <= 'R'; ++letter) {
    // C to R take rows 6 to 21, inside a frame that spans rows 4 to 22.
    const int row = 6 + letter - 'C';
    const std::string drive{letter, ':'};
    if (drive_valid(drive)) {
      write_line({row, 6}, "<Bright White>" + drive);
      write_line({row, 11}, "<Bright White>" + free_space_text(drive_free_bytes(drive)));
    } else {
      write_line({row, 6}, "  ");
    }
  }
}

void draw_drive_screen(const Run& run, HelpKey asked) {
  constexpr Look drive_box_look{{white, red}, {grey, black}};
  draw_run_header();
  show_available_drives();
  context_help(asked);
  draw_frame(FrameStyle::double_line, {drive_row - 1, 26, 24, 3}, drive_box_look);
  draw_frame(FrameStyle::double_line, {drive_row - 1, 54, 24, 3}, drive_box_look);
  set_colours({white, black});
  const auto shown = [asked](HelpKey key, const std::string& drive) {
    return (key == asked ? "<Blink>" : "") + drive + "   ";
  };
  write_line({drive_row, 27},
             "   Source Drive:  " + shown(HelpKey::source_drive, run.source_drive));
  write_line({drive_row, 55},
             "   Target Drive:  " + shown(HelpKey::target_drive, run.target_drive));
}

// Nothing for an empty entry. What is not the letter of a drive never gets further than this.
std::optional<std::string> ask_drive(const Run& run, HelpKey asked, int col) {
  for (;;) {
    draw_drive_screen(run, asked);
    move_cursor({drive_row, col});
    const std::string entry = upcase(input_line(longest_entry));
    if (entry.empty()) return std::nullopt;
    // One character, or one followed by a colon: "D:" gets as far as drive_valid, "CD" and "C: >
    // X" do not.
    if ((entry.size() == 1 || entry.substr(1) == ":") && drive_valid(entry))
      return entry.substr(0, 1);
    show_text("\a");
  }
}

}  // namespace

void select_source_drive(Run& run) {
  run.source_drive = "C";
  // Column 45 is where the letter stands: the text starts in column 27 and its label is 18 wide.
  // The target's 73 is 55 + 18.
  run.source_drive = ask_drive(run, HelpKey::source_drive, 45).value_or(run.source_drive);
  // The target screen shows this as the drive that an empty entry will take.
  run.target_drive = run.source_drive;
}

void select_target_drive(Run& run) {
  run.target_drive = ask_drive(run, HelpKey::target_drive, 73).value_or(run.source_drive);
}

void enter_user_id(Run& run) {
  draw_run_header();
  context_help(HelpKey::user_id);
  draw_frame(FrameStyle::double_line, {5, 16, 50, 4}, box_look);
  set_colours(Look{{white, black}, {grey, black}});
  write_line({6, 17}, " Enter User ID:  ______________________________ ");
  write_line({7, 17}, " Please Enter Name Of User Or Location Of User. ");
  move_cursor({6, 34});
  run.user_id = upcase(input_line(longest_entry));
  if (run.user_id.empty()) run.user_id = volume_label(run.source_drive).value_or("");
  if (run.user_id.empty()) run.user_id = "UNKNOWN";
}

bool write_user_id(const Run& run) {
  TextFile list_file;
  list_file.open_text_file("tvouser.id", "w");
  // Literal, as the ID comes from outside. The ~26 after it is expanded, to character 26.
  list_file.write_literal(run.user_id);
  list_file.write_text_line(true, "~26");
  return list_file.close_text_file() || report_failure(cannot("Write", "tvouser.id"));
}

std::string free_space_text(std::int64_t bytes) {
  constexpr std::size_t room = 12;
  std::string text = number_commas(bytes);
  std::int64_t amount = bytes / 1024;
  for (const char* unit : {" MB", " GB", " TB"}) {
    amount /= 1024;
    // 10,000,000 MB has 13 characters, one more than the panel's columns 11 to 22 hold, so the
    // next round makes it 9,765 GB. That fits, and the TB round leaves it alone.
    if (text.size() > room) text = number_commas(amount) + unit;
  }
  return text;
}

}  // namespace tarvo::tree
