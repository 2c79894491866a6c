/*
 * Keeps a topic in memory and reaches its files in short turns, each with a HelpPair of its own.
 * take_turn runs the work under the lock and ends the turn; with_stored_entry adds opening the
 * pair, finding the entry's present place and merging in this user's header changes. open comes
 * first, as it sets the header against which later changes are measured.
 */
#include "help/help_topic.h"

namespace tarvo {

bool HelpTopic::open() {
  bool is_missing = false;
  const bool found = take_turn([&](HelpPair& pair) {
    if (!pair.open_help()) return false;
    // Only an absent topic leads to the prompt; other failures have been told by the end of the
    // turn.
    is_missing = !pair.read_ndx(entry_.topic);
    return !is_missing && read(pair);
  });
  if (!is_missing) return found;
  // The user is asked between two turns, while the lock is free. If another program has added the
  // topic by then, add_help appends nothing and that topic is read.
  return help_prompt(HelpPrompt::not_found) && take_turn([this](HelpPair& pair) {
           return pair.open_or_create() && pair.add_help(entry_.topic) && read(pair);
         });
}

void HelpTopic::close() const {
  take_turn([](HelpPair& pair) { return pair.open_help() && pair.close_help(); });
}

bool HelpTopic::reread_text() {
  return with_stored_entry([this](HelpPair& pair, HelpEntry& stored) {
    if (!pair.read_help(stored)) return false;
    // Only the text is taken over, so header changes the user has not saved yet are kept.
    entry_.text = stored.text;
    return true;
  });
}

void HelpTopic::save_setup() {
  const bool saved =
      with_stored_entry([](HelpPair& pair, HelpEntry& stored) { return pair.write_hdr(stored); });
  // Moved on only after success, so that a failed save leaves the changes counted as unsaved.
  if (saved) saved_header_ = entry_.header;
}

void HelpTopic::store_text(std::string_view text) {
  const std::string new_text = std::string(text) + form_feed;
  const bool stored = with_stored_entry([&](HelpPair& pair, HelpEntry& entry) {
    entry.text = new_text;
    return pair.store_help(entry);
  });
  if (!stored) return;
  entry_.text = new_text;
  saved_header_ = entry_.header;
}

bool HelpTopic::take_turn(const std::function<bool(HelpPair&)>& work) const {
  HelpPair pair(base_);
  const bool done = work(pair);
  pair.end_turn();
  return done;
}

bool HelpTopic::read(HelpPair& pair) {
  if (!pair.read_hdr(entry_) || !pair.read_help(entry_)) return false;
  saved_header_ = entry_.header;
  return true;
}

// `work` gets the entry where it lies now, without its text, and with this user's changes made to
// its header.
bool HelpTopic::with_stored_entry(const std::function<bool(HelpPair&, HelpEntry&)>& work) const {
  return take_turn([&](HelpPair& pair) {
    HelpEntry stored{.topic = entry_.topic};
    if (!pair.open_help() || !pair.read_hdr(stored)) return false;
    stored.header = merge_hdr(stored.header, saved_header_, entry_.header);
    return work(pair, stored);
  });
}

}  // namespace tarvo
