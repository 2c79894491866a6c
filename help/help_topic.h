// One topic, for as long as a user has it on the screen.
//
// Meanwhile other programs may change the pair, or replace it. So no file stays open: each call
// takes a turn at the pair as it is then, and writes nothing but what this user has changed. One
// that fails has said so.
#pragma once

#include <functional>
#include <string>

#include "help/help_pair.h"

namespace tarvo {

class HelpTopic {
 public:
  HelpTopic(std::string base, int number) : base_(std::move(base)), entry_{.topic = number} {}

  // The viewer moves and restyles its header.
  HelpEntry& entry() { return entry_; }

  // Offers to create the topic, or the whole pair, when it is missing.
  [[nodiscard]] bool open();
  // Compacts the pair when there is enough waste.
  void close() const;

  [[nodiscard]] bool reread_text();
  void save_setup();
  // Saves the setup too.
  void store_text(std::string_view text);

 private:
  bool take_turn(const std::function<bool(HelpPair&)>& work) const;
  bool read(HelpPair& pair);
  bool with_stored_entry(const std::function<bool(HelpPair&, HelpEntry&)>& work) const;

  const std::string base_;
  HelpEntry entry_;
  help_hdr saved_header_;  // where the entry's differs from this, the user has changed it
};

}  // namespace tarvo
