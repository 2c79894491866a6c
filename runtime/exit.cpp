/*
 * Ends the program, either normally, by handing over to another program, or after an error.
 * exit_program() closes the keyboard and runs the hook before it tries the next program, and
 * clears the screen only if none took over. fatal() does not run the exit hook.
 */
#include "runtime/exit.h"

#include <cstdlib>

#include "platform/ascii.h"
#include "platform/environment.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "platform/streams.h"
#include "runtime/display.h"
#include "runtime/keys.h"
#include "runtime/message.h"

namespace tarvo {
namespace {

ExitHook exit_hook = nullptr;

void start_next_program(std::string_view variable, std::string_view next) {
  std::string command(next);
  const auto dir = variable.empty() ? std::nullopt : platform::setting(upcase(variable));
  // An absolute path ignores the directory; otherwise "/opt/x" and "menu" give "/opt/x/menu".
  if (dir && !next.starts_with('/')) command = *dir + '/' + command;
  set_cursor_type(CursorType::at_start);
  if (const auto path = platform::find_program(command)) platform::replace_program(*path);
  // Reached only when the program was not found or could not replace this one; the message needs
  // the keyboard open again.
  kbd_open();
  show_message("Can't execute " + command);
}

}  // namespace

void fatal(std::string_view message) {
  platform::release_terminal(platform::Leave::below_screen);
  platform::print_error(message);
  std::exit(EXIT_FAILURE);
}

void watch_memory() {
  platform::when_out_of_memory([] {
    platform::print_error("\nOut of memory");
    if (platform::console_is_open()) platform::pause_in_place();
    return EXIT_FAILURE;
  });
}

std::string get_mem(std::size_t n) {
  std::string block(n, '\0');
  return block;
}

void exit_program(std::string_view variable, std::string_view next, int exit_code) {
  kbd_close();
  if (exit_hook != nullptr) exit_hook();
  if (!next.empty()) start_next_program(variable, next);
  screen_done();
  // Repeated because a failed start_next_program() has reopened the keyboard.
  kbd_close();
  platform::end_program(exit_code);
}

void set_exit_hook(ExitHook hook) { exit_hook = hook; }

}  // namespace tarvo
