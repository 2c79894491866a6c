/*
 * Answers questions about drives, the printer and the clock by asking the platform layer anew on
 * each call, and turns the answers into plain values or text.
 */
#include "menus/devices.h"

#include "platform/ascii.h"
#include "platform/clock.h"
#include "platform/drives.h"
#include "platform/printer.h"

namespace tarvo::menus {
namespace {

char letter_of(std::string_view drive) { return drive.empty() ? '\0' : drive.front(); }

}  // namespace

bool drive_valid(std::string_view drive) {
  return platform::drive_free_space(letter_of(drive)).has_value();
}

std::int64_t drive_free_bytes(std::string_view drive) {
  const char letter = drive_valid(drive) ? letter_of(drive) : platform::current_drive;
  return platform::drive_free_space(letter).value_or(0);
}

std::optional<std::string> volume_label(std::string_view drive) {
  // Also catches an empty text, for which letter_of gives '\0'.
  if (!is_letter(letter_of(drive))) return std::nullopt;
  // The sentence repeats the whole text, not just its letter: "Q:" gives "Q: is not a valid
  // drive."
  return platform::drive_label(letter_of(drive))
      .value_or(std::string(drive) + " is not a valid drive.");
}

// For another port the printer is not asked at all.
bool printer_ready(int port) { return port == 1 && platform::printer_is_ready(); }

std::string date_text() {
  const platform::DateTime now = platform::now();
  return formatted("%02d-%02d-%04d", now.month, now.day, now.year);
}

std::string time_text() {
  const platform::DateTime now = platform::now();
  return formatted("%02d:%02d:%02d", now.hour, now.minute, now.second);
}

}  // namespace tarvo::menus
