/*
 * Turns DOS names into host paths part by part, matching each part against the folder reached so
 * far. A name with a drive starts at that drive's folder and is checked after each step; other
 * names start at the root or the current folder.
 */
#include "platform/names.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/ascii.h"
#include "platform/drives.h"

namespace tarvo::platform {
namespace {

namespace fs = std::filesystem;

bool is_there(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

bool stays_inside(const fs::path& root, const fs::path& path) {
  // A missing entry has no canonical path and passes. A dangling link does count as there, fails
  // to resolve and is refused.
  if (!is_there(path)) return true;
  std::error_code error;
  const fs::path real = fs::canonical(path, error);
  // Whole parts are compared: a root of /d/c admits /d/c/X but not /d/cc/X.
  return !error && std::ranges::mismatch(root, real).in1 == root.end();
}

std::optional<std::string> path_on_drive(char letter, std::string_view rest) {
  const auto root = drive_folder(letter);
  if (!root) {
    errno = ENOENT;
    return std::nullopt;
  }
  fs::path path = *root;
  for (const std::string& part : split(rest, "\\/")) {
    path /= match_name(path, part);
    if (!stays_inside(*root, path)) {
      errno = EACCES;
      return std::nullopt;
    }
  }
  return path;
}

}  // namespace

bool has_drive(std::string_view name) {
  return name.size() >= 2 && is_letter(name[0]) && name[1] == ':';
}

std::string match_name(const std::string& folder, const std::string& name) {
  if (is_there(fs::path(folder) / name)) return name;
  std::optional<std::string> match;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    const std::string candidate = entry->path().filename();
    // The smallest spelling in byte order wins, so the order in which the folder lists its entries
    // does not matter: README goes before Readme.
    if (equal_ignoring_case(candidate, name) && (!match || candidate < *match)) match = candidate;
  }
  return match.value_or(name);
}

std::optional<std::string> host_path(std::string_view name) {
  if (has_drive(name)) return path_on_drive(name[0], name.substr(2));
  if (name.starts_with('/') && is_there(name)) return std::string(name);
  fs::path path = name.starts_with('/') ? "/" : ".";
  for (const std::string& part : split(name, "\\/")) path /= match_name(path, part);
  return path;
}

}  // namespace tarvo::platform
