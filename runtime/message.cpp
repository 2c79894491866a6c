/*
 * Opens a one-line window on the message row for a message that waits for Enter, or for a question
 * answered with YES or NO.
 */
#include "runtime/message.h"

#include "runtime/draw.h"
#include "runtime/field_editor.h"
#include "runtime/keys.h"

namespace tarvo {

void show_message(std::string_view text) {
  constexpr int text_col = 2;
  constexpr int text_width = 64;
  const ScopedWindow line(message_row, 1, 1, screen_cols);
  clear_window(ATTR_BLINK_REVERSE, ' ');
  put_string(1, text_col, ATTR_BLINK_REVERSE, text_width, text);
  // The prompt follows the 64 columns of the text and takes columns 66 to 80.
  print_at(1, text_col + text_width, ATTR_BLINK_REVERSE, "CR to Continue ");
  beep();
  wait_for_enter();
}

bool ask_yes_no(int topic, std::string_view question) {
  constexpr int question_col = 26;
  const ScopedWindow line(message_row, 1, 1, screen_cols);
  clear_window(ATTR_REVERSE, ' ');
  const int answer_col = question_col + print_at(1, question_col, ATTR_REVERSE, question);
  // No exit keys are passed, so only Y, N or Enter ends the question.
  return input_yesno(1, answer_col, ATTR_REVERSE, topic, false);
}

}  // namespace tarvo
