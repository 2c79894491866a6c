// What the steps of one run of the tree utility hand on to each other.
#pragma once

#include <cstdint>
#include <string>

namespace tarvo::tree {

struct Run {
  std::string source_drive;  // one capital letter each, so they are safe in any text or command
  std::string target_drive;
  std::string user_id;  // from outside: never to be expanded
  std::string list_date;
  std::int32_t lines_written = 0;

  std::string temp_name() const { return target_drive + ":\\TVOREE-" + source_drive + ".TMP"; }
  std::string listing_name() const { return target_drive + ":\\TVOREE-" + source_drive + ".LOG"; }
  std::string compile_command() const { return "tvod " + source_drive + ": > " + temp_name(); }
  std::string cleanup_command() const { return "del " + temp_name(); }
  std::string print_command() const { return "type " + listing_name() + " > Prn:"; }
  std::string heading() const { return "TVOREE Of Drive " + source_drive + ": For " + user_id; }
};

}  // namespace tarvo::tree
