/*
 * Passes a help text to an outside editor by way of a temporary file and stores what comes back.
 * edit_help makes sure of an editor name, locks the temporary file's name, and then rereads,
 * writes out, edits, reads back and stores the text in that order. The help files are held only
 * while the text is reread and stored, not while the editor runs.
 */
#include "help/help_editor.h"

#include "platform/keyboard.h"
#include "platform/name_lock.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "platform/streams.h"
#include "runtime/draw.h"
#include "runtime/field_editor.h"
#include "runtime/keys.h"
#include "runtime/message.h"
#include "runtime/text.h"

namespace tarvo {
namespace {

const char* const temp_name = "kaldhelp.txt";
const char* const backup_name = "kaldhelp.bak";

std::string editor_name;

void remove_temp_files() {
  platform::remove_file(temp_name);
  platform::remove_file(backup_name);
}

void select_editor() {
  constexpr int width = 20;
  constexpr int name_width = 10;
  constexpr int name_topic = 14;
  const ScopedWindow window(9, 30, 7, width);
  box_window(box_style, ATTR_BRIGHT);
  draw_hline(3, 1, ATTR_BRIGHT, width);
  print_at(2, 2, ATTR_REVERSE, " Editor Selection ");
  print_at(5, 3, ATTR_NORMAL, "Name: ");
  input_field(5, 9, ATTR_REVERSE, name_width, name_topic, "AA", editor_name, {KESC});
}

// The length of the text with its form feed; 0, after a message, when it has none.
int help_text_len(std::string_view text) {
  const auto end = text.find(form_feed);
  if (end != std::string_view::npos) return static_cast<int>(end) + 1;
  show_message("No FormFeed In buffer_size");
  return 0;
}

bool write_help_tmp(std::string_view text) {
  // The length counts the form feed, which the editor does not get: of "abc\f", with length 4, 3
  // bytes are written.
  return platform::write_file(temp_name, text.substr(0, to_size(help_text_len(text) - 1)));
}

// The edited text, without whatever a help text cannot hold.
std::optional<std::string> read_help_tmp() {
  // One byte beyond the limit is asked for, so that too long a text shows itself by its length;
  // the extra byte is then dropped.
  auto text = platform::read_file(temp_name, longest_help_text + 1);
  if (!text) return std::nullopt;
  if (length(*text) > longest_help_text) {
    show_message(truncation_message());
    text->pop_back();
  }
  if (text->ends_with(ctrl_z)) text->pop_back();
  // A form feed ends an entry in the help file, so one typed in the editor ends the text here.
  text->resize(std::min(text->find(form_feed), text->size()));
  for (char& c : *text) {
    const bool is_layout = c == '\t' || c == '\n' || c == '\r';
    if (!is_layout && (to_byte(c) < ' ' || to_byte(c) > 127)) c = ' ';
  }
  return text;
}

// The editor's exit code; nothing, after a message, when it could not be started.
std::optional<int> run_editor() {
  screen_done();
  const auto path = platform::find_program(editor_name);
  const auto exit_code = path ? platform::run(*path, {temp_name}) : std::nullopt;
  if (!exit_code) {
    // Fetched first, as the terminal calls below could replace the last error.
    const std::string reason = platform::last_error().message();
    platform::release_terminal();
    platform::print_error("Error from editor call: " + reason + '\n');
    platform::pause_in_place();
  }
  redraw_screen();
  return exit_code;
}

}  // namespace

void set_editor_name(std::string_view name) { editor_name = name; }

bool edit_help(HelpTopic& topic) {
  if (editor_name.empty()) select_editor();
  if (editor_name.empty()) return false;
  // Held until this function returns, so it covers the clearing, writing, reading and removing of
  // the temporary files.
  const auto lock = platform::NameLock::take(temp_name);
  if (!lock) {
    show_message("Help Is Being Edited Elsewhere ... Please Try Again Later");
    return false;
  }
  remove_temp_files();
  if (!topic.reread_text()) return false;

  const bool written = write_help_tmp(topic.entry().text);
  const auto exit_code = written ? run_editor() : std::nullopt;
  const auto text = exit_code == 0 ? read_help_tmp() : std::nullopt;
  remove_temp_files();
  // An editor that did not start has been reported by run_editor; one that ended with a code other
  // than 0 leaves the stored text alone, without a message here.
  if (text) {
    topic.store_text(*text);
  } else if (!written || exit_code == 0) {
    show_message(formatted("Cannot %s %s ... Help Text Is Unchanged", written ? "Read" : "Write",
                           temp_name));
  }
  return exit_code.has_value();
}

}  // namespace tarvo
