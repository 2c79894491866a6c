/*
 * Keeps the one console that the whole program shares, and opens the terminal on demand while none
 * is set.
 */
#include "platform/console.h"

#include "platform/internal/terminal.h"

namespace tarvo::platform {
namespace {

Console* current = nullptr;

}  // namespace

Console& console() {
  if (current == nullptr) current = &open_terminal();
  return *current;
}

bool console_is_open() { return current != nullptr; }

void set_console(Console* replacement) { current = replacement; }

}  // namespace tarvo::platform
