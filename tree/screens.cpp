/*
 * Draws the utility's screens and the boxes that ask or report. They are built in layers, a header
 * or frame first and the lines on top of it, so the order of the calls matters. The two questions
 * and the failure report share one message box, with text in rows 6 and 7, and wait for a key
 * before they return. report_failure also ends a failed step, as callers hand its false straight
 * on.
 */
#include "tree/screens.h"

#include "menus/keyboard.h"
#include "platform/bytes.h"

namespace tarvo::tree {
namespace {

using namespace menus;

constexpr int help_box_row = 11;
constexpr Box message_box{5, 14, 54, 4};

// ~25 and ~24 stand for characters 25 and 24, the down and up arrows of the PC character set.
constexpr HelpLine menu_keys_help[] = {
    {12, "~25 Or Tab To Move Bar To The Next Item."},
    {13, "~24 Or Shift-Tab To Move Bar To Previous Item."},
    {15, "Press ENTER Key To Select Menu Item At Bar."},
    {17, "Press Highlighted Letter Key For One-Touch"},
    {18, "Automatic Selection Of Listed Menu Item."},
    {20, "Press Home To Move To First Item."},
    {21, "Press End To Move To Last Item."},
};

constexpr HelpLine input_help[] = {
    {19, "Please Be Very Careful When Keying In Your"},
    {20, "Response."},
};

// Row 14 is left free for source_help or target_help, which goes on with the sentence begun in row
// 13.
constexpr HelpLine drive_help[] = {
    {13, "From The List Of Available Drives Listed To"},
    {16, "Be Sure That There Is A Disk In Either A:"},
    {17, "Or B: Drive Before You Select It For Use."},
};
constexpr HelpLine source_help[] = {{14, "The Left Select One For TVOREE Source Drive."}};
constexpr HelpLine target_help[] = {{14, "The Left Select One For TVOREE Target Drive."}};

constexpr HelpLine user_id_help[] = {
    {13, "Lowercase Letters Will Be Automatically Read"},
    {14, "And Stored As Uppercase Letters."},
    {16, "The Program Checks Only That A Response Was"},
    {17, "Entered And Does Not Check For Valid Data."},
};

constexpr HelpLine printer_help[] = {
    {12, "Answer Y If You Want To Try Printing To Print"},
    {13, "Again."},
    {14, "Answer N If You DO NOT Want To Try To Print"},
    {15, "Again And Return To The Main Menu."},
    {16, "This Program Expects To Find A Parallel"},
    {17, "Printer At LPT1:."},
    {18, "Before You Press Y, Check The Printer To Be"},
    {19, "Sure That It Is Both Turned On And Online."},
};

void show_message_box(Colours text_colours, Place first, std::string_view first_line,
                      int second_col, std::string_view second_line) {
  draw_frame(FrameStyle::double_line, message_box, box_look);
  set_colours(text_colours);
  write_line(first, first_line);
  write_line({first.row + 1, second_col}, second_line);
}

int centred(std::string_view text) {
  // The 26 characters of "To Continue, Press Any Key" give 14 + (54 - 26) / 2 = 28. A text of more
  // than 52 characters would run into the frame.
  return message_box.col + (message_box.width - length(text)) / 2;
}

}  // namespace

void draw_menu_screen() {
  draw_header("TARVO", title_label, true);
  help_box(help_box_row, menu_keys_help);
}

void draw_run_header() { draw_header("TARVO", title_label, false); }

void context_help(HelpKey help_key) {
  // The box has to be there before help_lines adds to it. Rows 19 and 20 are taken by input_help,
  // so the added lines stay above them.
  help_box(help_box_row, input_help);
  if (help_key == HelpKey::user_id) {
    help_lines(user_id_help);
  } else {
    help_lines(drive_help);
    help_lines(help_key == HelpKey::source_drive ? source_help : target_help);
  }
}

void file_created_box(const Run& run) {
  draw_frame(FrameStyle::double_line, {16, 11, 60, 7}, Look{{yellow, red}, {white, black}});
  set_colours(Look{{white, red}, {white, black}});
  write_line({18, 13}, "The " + run.listing_name() + " File Has Been Created On Your System");
  write_line({19, 15}, "Using A Stand-Alone Program Named TVOD.  TVOD May Be");
  write_line({20, 16}, "Run From The System Prompt By Keying In TVOD <CR>.");
  // show_run comes next in compile_tree and sets no colours of its own.
  set_colours(title_look);
}

void show_run(std::string_view file_label, const Run& run) {
  write_line({4, 2}, file_label, run.listing_name());
  // The user ID is handed over apart from its label and not joined to it, since it must never be
  // expanded.
  write_line({4, 40}, "User ID: ", run.user_id);
}

bool free_space_warning(const Run& run) {
  // With a one-letter drive both lines are 52 characters wide, which is all the room between the
  // sides of the frame.
  show_message_box(box_look, {6, 15},
                   "    Drive " + run.target_drive + ": May Not Have Sufficient Free Space.    ",
                   15, "If Floppy Selected, Replace And Press Y To Continue.");
  move_cursor(corner);
  return yes_no_key();
}

bool printer_not_ready() {
  draw_run_header();
  help_box(help_box_row, printer_help);
  // Both lines are 36 characters wide, and 14 + (54 - 36) / 2 = 23 centres them in the box.
  show_message_box(listing_look, {6, 23}, "Printer Not Ready Or Does Not Exist.", 23,
                   "         Try Again  (Y/N)?:         ");
  move_cursor({23, 80});
  return yes_no_key();
}

std::string cannot(const char* verb, const std::string& name) {
  return std::string("Cannot ") + verb + ' ' + name + '.';
}

bool report_failure(const std::string& what) {
  draw_run_header();
  show_message_box(box_look, {6, centred(what)}, what, centred(any_key_prompt), any_key_prompt);
  move_cursor(corner);
  wait_any_key();
  set_escape_flag(false);  // back to the menu, even when an input of this run was left with Esc
  return false;
}

}  // namespace tarvo::tree
