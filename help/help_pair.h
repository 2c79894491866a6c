// A program's pair of help files: BASE.HLP holds the entries, BASE.NDX where each topic's lies.
//
// Entries are only ever appended; the ones that have been replaced stay as waste until the pair is
// compacted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "help/help_header.h"
#include "help/recfile.h"
#include "platform/name_lock.h"
#include "platform/signals.h"

namespace tarvo {

inline constexpr int longest_help_text = 8191;  // without its form feed
inline constexpr char form_feed = '\f';

struct help_ndx {
  std::int32_t help_pos = 0;  // of the header
  std::int16_t help_len = 0;  // of the text, with its form feed

  std::int64_t help_text_pos() const { return std::int64_t{help_pos} + help_header_size; }
};

struct HelpEntry {
  int topic = 0;
  help_ndx ndx{};
  help_hdr header{};
  std::string text{};  // with its form feed
};

enum class HelpPrompt { not_found, cannot_create };
// The error line of the help system. True when the user has asked for what is missing to be made.
bool help_prompt(HelpPrompt kind);

// Says that only the first longest_help_text bytes of a text are taken.
std::string truncation_message();

// One program's turn at the pair, during which no other touches it and signals wait. A turn is
// short and never waits for the user: what goes wrong in it is told when it ends.
class HelpPair {
 public:
  explicit HelpPair(std::string base);
  ~HelpPair() { close_files(); }
  HelpPair(const HelpPair&) = delete;
  HelpPair& operator=(const HelpPair&) = delete;
  void end_turn();

  // Rebuilds a missing index. Without its texts the pair opens as one that has no topics.
  [[nodiscard]] bool open_help();
  [[nodiscard]] bool open_or_create();
  // Compacts the pair when there is enough waste.
  bool close_help();

  std::optional<help_ndx> read_ndx(int topic);
  // Finds where the entry of its topic lies, and reads its header.
  [[nodiscard]] bool read_hdr(HelpEntry& entry);
  [[nodiscard]] bool read_help(HelpEntry& entry);
  [[nodiscard]] bool write_hdr(const HelpEntry& entry);

  // Appends empty topics until there is one with this number.
  [[nodiscard]] bool add_help(int topic);
  // Appends the entry and makes it its topic's, which may be the next new one.
  [[nodiscard]] bool append_entry(HelpEntry& entry);
  // The same for an entry with a new text, counting the old one as waste.
  [[nodiscard]] bool store_help(HelpEntry& entry);

 private:
  bool fail(std::string message);
  bool report_failure(const char* operation, const char* step, bool has_reason = true);
  bool fail_to_create();
  bool open_index();
  void close_files();
  std::optional<std::int64_t> fsize(int handle);
  std::optional<int> help_count();
  void write_ndx(int topic, help_ndx ndx) const;
  int read_ndx_ctl();
  void write_ndx_ctl(int help_waste) const;
  std::optional<std::string> read_part(const char* operation, help_ndx ndx, int skip, int size,
                                       int at_least);
  bool write_help(const HelpEntry& entry);
  bool build_help_ndx();
  bool copy_entries(const std::string& text_name, const std::string& index_name);
  bool compact();

  const std::string base_;
  std::optional<platform::NameLock> lock_;
  std::optional<platform::SignalsHeld> signals_held_;
  int hlp_fd_ = no_recfile;
  int ndx_fd_ = no_recfile;
  std::vector<std::string> messages_;
  bool cannot_create_ = false;
};

}  // namespace tarvo
