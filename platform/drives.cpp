/*
 * Finds the host folder behind a drive letter and answers questions about it. Free space and label
 * both start from drive_folder(), so a letter that it turns down gives nothing there either.
 */
#include "platform/drives.h"

#include <filesystem>

#include "platform/ascii.h"
#include "platform/codepage.h"
#include "platform/environment.h"

namespace tarvo::platform {

namespace fs = std::filesystem;

std::optional<std::string> drive_folder(char letter) {
  if (!is_letter(letter)) return std::nullopt;
  auto folder = setting(std::string("TARVO_DRIVE_") + to_upper(letter));
  // The current directory stands in only when the variable is missing or empty, not when it names
  // a folder that does not exist.
  if (!folder && to_upper(letter) == current_drive) folder = ".";
  std::error_code error;
  if (!folder || !fs::is_directory(*folder, error)) return std::nullopt;
  const fs::path real = fs::canonical(*folder, error);
  if (error) return std::nullopt;
  return real.string();
}

std::optional<std::int64_t> drive_free_space(char letter) {
  const auto folder = drive_folder(letter);
  if (!folder) return std::nullopt;
  std::error_code error;
  const std::uintmax_t available = fs::space(*folder, error).available;
  if (error) return std::nullopt;
  return static_cast<std::int64_t>(std::min<std::uintmax_t>(available, INT64_MAX));
}

std::optional<std::string> drive_label(char letter) {
  constexpr std::size_t longest = 11;
  const auto folder = drive_folder(letter);
  if (!folder) return std::nullopt;
  const std::string name = fs::path(*folder).filename();
  std::string label;
  for (std::string_view rest = name; !rest.empty() && label.size() < longest;) {
    // Each pass adds one byte, so the limit counts characters and not UTF-8 bytes. Control
    // characters, malformed bytes and characters outside the code page become '_'.
    const char32_t character = take_utf8(rest).value_or(0);
    const bool plain = character >= ' ' && character <= '~';
    label += static_cast<char>(plain ? character : from_unicode(character).value_or('_'));
  }
  return upcase(label);
}

}  // namespace tarvo::platform
