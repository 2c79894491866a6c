// A program's pair of help files: BASE.HLP holds the entries, BASE.NDX where each topic's lies.
//
// An operation that fails has said so on the message line. Entries are only ever appended; the ones
// that have been replaced stay as waste until the pair is compacted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "help/help_header.h"
#include "help/recfile.h"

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
void report_truncation();

class HelpPair {
 public:
  explicit HelpPair(std::string base) : base_(std::move(base)) {}
  ~HelpPair() { close_files(); }
  HelpPair(const HelpPair&) = delete;
  HelpPair& operator=(const HelpPair&) = delete;

  // Offers to create a missing pair, and rebuilds a missing index.
  [[nodiscard]] bool open_help(int topic);
  // Opens the pair with a new index, which has no topics yet.
  [[nodiscard]] bool create();
  // Compacts the pair when there is enough waste.
  void close_help();

  std::optional<help_ndx> read_ndx(int topic) const;
  std::optional<HelpEntry> read_entry(int topic, help_ndx ndx) const;
  bool write_hdr(const HelpEntry& entry) const;

  // Appends empty topics until there is one with this number.
  [[nodiscard]] bool add_help(int topic) const;
  // Appends the entry and makes it its topic's, which may be the next new one.
  [[nodiscard]] bool append_entry(HelpEntry& entry) const;
  // Gives the entry a new text, or leaves it as it is.
  bool store_help(HelpEntry& entry, std::string_view text) const;

 private:
  bool open_files(RecfileMode text_mode);
  void close_files();
  std::optional<int> help_count() const;
  void write_ndx(int topic, help_ndx ndx) const;
  int read_ndx_ctl() const;
  void write_ndx_ctl(int help_waste) const;
  std::optional<help_hdr> read_hdr(help_ndx ndx) const;
  std::optional<std::string> read_help(help_ndx ndx) const;
  bool write_help(const HelpEntry& entry) const;
  bool build_help_ndx() const;
  bool copy_entries(const std::string& text_name, const std::string& index_name) const;
  void compact();

  std::string base_;
  int hlp_fd_ = no_recfile;
  int ndx_fd_ = no_recfile;
};

}  // namespace tarvo
