/*
 * Reads, appends, indexes and compacts the entries of a pair of help files. An entry is a 40-byte
 * header and a text that ends with a form feed; index record n gives the place and length of topic
 * n, and record 0 keeps the waste count. A turn runs from the constructor, which takes the lock,
 * through opening and the reading or writing, to end_turn. Within it read_hdr must come before
 * read_help and write_hdr, which use the place it finds. Failures are gathered until end_turn has
 * given up the lock.
 */
#include "help/help_pair.h"

#include <utility>

#include "runtime/draw.h"
#include "runtime/keys.h"
#include "runtime/message.h"
#include "runtime/text.h"

namespace tarvo {
namespace {

// A 4-byte position and a 2-byte length, so topic 3 lies at byte 18 of the index.
constexpr int ndx_size = 6;
constexpr int tolerated_waste = 40;

std::string encode_ndx(help_ndx ndx) { return bytes_of(ndx.help_pos) + bytes_of(ndx.help_len); }

std::string does_not_exist(const char* operation) {
  return formatted("%s() : Help Does Not Exist", operation);
}

// Stops counting at the threshold, which keeps the result within the record's 16 bits. From 0, a
// text of 3 bytes gives 3 and then, with its header, 43; one of 50 bytes gives 41. Both are over
// 40, so the next close_help compacts.
int waste_after_replacing(int help_waste, int text_length) {
  if (help_waste >= tolerated_waste) return help_waste;
  help_waste = text_length >= tolerated_waste ? tolerated_waste + 1 : help_waste + text_length;
  return help_waste < tolerated_waste ? help_waste + help_header_size : help_waste;
}

}  // namespace

bool help_prompt(HelpPrompt kind) {
  const bool offers_creation = kind == HelpPrompt::not_found;
  const ScopedWindow line(message_row, 1, 1, screen_cols);
  print_padded(
      1, 1, ATTR_REVERSE, screen_cols,
      offers_creation
          ? " ERROR:  Help Message Not Found, F10 To Create         Press <CR> To Continue"
          : " ERROR:  Unable To Create Help File                    Press <CR> To Continue");
  for (;;) {
    const int key = get_key();
    if (key == KENTER || (key == KF10 && offers_creation)) return key == KF10;
  }
}

std::string truncation_message() {
  return formatted("Cannot Read More Than %d Bytes, Read Truncated", longest_help_text);
}

// Waits for the lock first and holds back signals only once it is had. base_ must stay declared
// before lock_, which is built from it.
HelpPair::HelpPair(std::string base)
    : base_(std::move(base)),
      lock_(platform::NameLock::wait_for(base_ + ".HLP")),
      signals_held_(std::in_place) {}

// The files are closed while the lock still holds. Messages come after it is released, because a
// prompt that waits for a key would otherwise keep other programs out.
void HelpPair::end_turn() {
  close_files();
  signals_held_.reset();
  lock_.reset();
  for (const std::string& message : messages_) show_message(message);
  if (cannot_create_) help_prompt(HelpPrompt::cannot_create);
}

bool HelpPair::fail(std::string message) {
  messages_.push_back(std::move(message));
  return false;
}

// Takes the reason from the call that has just failed, unless it merely met the end of the file.
bool HelpPair::report_failure(const char* operation, const char* step, bool has_reason) {
  const int reason = has_reason ? platform::last_error().value() : 0;
  return fail(formatted("%s() : %s Failed (%d)", operation, step, reason));
}

bool HelpPair::fail_to_create() {
  cannot_create_ = true;
  return false;
}

bool HelpPair::open_help() {
  hlp_fd_ = recfile_open(base_ + ".HLP", RecfileMode::existing, help_header_size);
  // Without the text file no index is opened either; help_count then gives -1, and read_ndx finds
  // no topic.
  if (hlp_fd_ == no_recfile) return true;
  const auto count = open_index() ? help_count() : std::nullopt;
  // A count of -1 means an index without its control record, which is rebuilt; 0 is an index that
  // merely has no topics, and it stays.
  return count && (*count >= 0 || build_help_ndx());
}

bool HelpPair::open_or_create() {
  if (!open_help()) return false;
  if (hlp_fd_ != no_recfile) return true;
  hlp_fd_ = recfile_open(base_ + ".HLP", RecfileMode::create_if_missing, help_header_size);
  // An index left over from earlier texts would not fit the new file, so it is emptied and given a
  // fresh control record.
  const bool created = hlp_fd_ != no_recfile && open_index() && recfile_file(ndx_fd_).truncate(0) &&
                       recfile_file(ndx_fd_).write_at(0, encode_ndx({}));
  return created || fail_to_create();
}

bool HelpPair::open_index() {
  // Asked before the opening, which creates the file.
  const bool is_new = !platform::file_exists(base_ + ".NDX");
  ndx_fd_ = recfile_open(base_ + ".NDX", RecfileMode::create_if_missing, ndx_size);
  if (ndx_fd_ == no_recfile) return fail_to_create();
  if (is_new) platform::copy_access(base_ + ".HLP", base_ + ".NDX");
  return true;
}

void HelpPair::close_files() {
  // The exchange forgets each handle, so that the destructor does not close it again after
  // end_turn.
  recfile_close(std::exchange(hlp_fd_, no_recfile));
  recfile_close(std::exchange(ndx_fd_, no_recfile));
}

bool HelpPair::close_help() {
  // A pair that does not exist has a waste count of 0 and needs no compacting.
  const bool done = read_ndx_ctl() <= tolerated_waste || compact();
  close_files();
  return done;
}

std::optional<std::int64_t> HelpPair::fsize(int handle) {
  const auto size = recfile_file(handle).size();
  if (!size) fail("fsize() : Error Getting Status On Index File");
  return size;
}

// -1 when not even the control record is there.
std::optional<int> HelpPair::help_count() {
  const auto size = ndx_fd_ == no_recfile ? 0 : fsize(ndx_fd_);
  if (!size) return std::nullopt;
  // An index of 36 bytes has 6 records, the first for control, and so 5 topics. An unfinished
  // record at the end is not counted.
  return static_cast<int>(std::min<std::int64_t>(*size / ndx_size - 1, INT16_MAX));
}

std::optional<help_ndx> HelpPair::read_ndx(int topic) {
  if (topic > help_count().value_or(-1)) return std::nullopt;
  std::string bytes(ndx_size, '\0');
  recfile_read(ndx_fd_, topic, bytes);
  return help_ndx{load<std::int32_t>(bytes), load<std::int16_t>(bytes, sizeof(std::int32_t))};
}

void HelpPair::write_ndx(int topic, help_ndx ndx) const {
  recfile_write(ndx_fd_, topic, encode_ndx(ndx));
}

// Record 0 holds the waste count in place of a length.
int HelpPair::read_ndx_ctl() { return read_ndx(0).value_or(help_ndx{}).help_len; }

void HelpPair::write_ndx_ctl(int help_waste) const {
  write_ndx(0, {0, static_cast<std::int16_t>(help_waste)});
}

// Up to `size` bytes of an entry, from `skip` bytes into it; a failure unless there are `at_least`.
std::optional<std::string> HelpPair::read_part(const char* operation, help_ndx ndx, int skip,
                                               int size, int at_least) {
  const auto file_size = fsize(hlp_fd_);
  if (!file_size) return std::nullopt;
  if (ndx.help_pos >= *file_size) {
    fail(does_not_exist(operation));
    return std::nullopt;
  }
  std::string bytes(to_size(size), '\0');
  const auto count = recfile_file(hlp_fd_).read_at(std::int64_t{ndx.help_pos} + skip, bytes);
  if (!count || *count < to_size(at_least)) {
    // A short read sets no system error, so it is reported with reason 0.
    report_failure(operation, ndx.help_pos < 0 ? "Seek" : "Read", !count);
    return std::nullopt;
  }
  return bytes.substr(0, *count);
}

bool HelpPair::read_hdr(HelpEntry& entry) {
  const auto ndx = read_ndx(entry.topic);
  if (!ndx) return fail(does_not_exist("read_hdr"));
  const auto bytes = read_part("read_hdr", *ndx, 0, help_header_size, help_header_size);
  if (!bytes) return false;
  // Set only once the header has been read; read_help takes the place and length from here.
  entry.ndx = *ndx;
  entry.header = decode_hdr(*bytes);
  return true;
}

bool HelpPair::read_help(HelpEntry& entry) {
  // The limit leaves out the form feed, hence the 1. Of a longer text the first 8191 bytes are
  // read and a form feed is added, so that it still has its end mark.
  const bool too_long = entry.ndx.help_len > longest_help_text + 1;
  if (too_long) messages_.push_back(truncation_message());
  const auto text = read_part("read_help", entry.ndx, help_header_size,
                              too_long ? longest_help_text : entry.ndx.help_len, 1);
  if (!text) return false;
  entry.text = too_long ? *text + form_feed : *text;
  return true;
}

bool HelpPair::write_hdr(const HelpEntry& entry) {
  // The header has a fixed size, so it is overwritten in place and leaves no waste.
  return recfile_file(hlp_fd_).write_at(entry.ndx.help_pos, encode_hdr(entry.header)) ||
         report_failure("write_hdr", "Write");
}

bool HelpPair::write_help(const HelpEntry& entry) {
  return recfile_file(hlp_fd_).write_at(entry.ndx.help_text_pos(), entry.text) ||
         report_failure("write_help", "Write");
}

// The index learns of an entry only when all of it is there.
bool HelpPair::append_entry(HelpEntry& entry) {
  const auto end = fsize(hlp_fd_);
  if (!end) return false;
  // help_pos has 32 bits and could not hold a start beyond this.
  if (*end > INT32_MAX) return report_failure("write_hdr", "Seek", false);
  entry.ndx = {static_cast<std::int32_t>(*end), static_cast<std::int16_t>(entry.text.size())};
  if (!write_hdr(entry) || !write_help(entry)) {
    // Half an entry would put a later rebuilding of the index out of step.
    static_cast<void>(recfile_file(hlp_fd_).truncate(*end));
    return false;
  }
  write_ndx(entry.topic, entry.ndx);
  return true;
}

bool HelpPair::add_help(int topic) {
  const auto count = help_count();
  if (!count) return false;
  // Topic numbers are record numbers, so there can be no gaps: with 3 topics, a request for 6
  // appends 4, 5 and 6. For a topic that is already there nothing is appended.
  for (int next = *count + 1; next <= topic; ++next) {
    HelpEntry entry{.topic = next, .text = "\r\n\f"};
    if (!append_entry(entry)) return false;
  }
  return true;
}

bool HelpPair::store_help(HelpEntry& entry) {
  // Kept now, because append_entry puts the new length in its place.
  const int old_length = entry.ndx.help_len;
  if (!append_entry(entry)) return false;
  write_ndx_ctl(waste_after_replacing(std::max(read_ndx_ctl(), 0), old_length));
  return true;
}

// Every entry in the file becomes a topic, in the order in which they lie.
bool HelpPair::build_help_ndx() {
  const ScopedWindow notice(9, 24, 5, 32);
  clear_window(ATTR_REVERSE, ' ');
  box_window(double_line, ATTR_REVERSE);
  print_at(3, 4, ATTR_BLINK_REVERSE, "Building Help Index . . . ");
  show_screen_now();

  constexpr std::size_t largest_file = std::size_t{64} << 20;
  const auto entries = platform::read_file(base_ + ".HLP", largest_file);
  if (!entries) return report_failure("read_help", "Read");
  std::string index = encode_ndx({});
  // The search starts behind each header. If the first text is "Hi\r\n\f", its form feed is at
  // byte 44, the length is 44 + 1 - 40 = 5, and the next entry starts at 45. Bytes after the last
  // form feed make no topic.
  for (std::size_t start = 0, end = 0;
       (end = entries->find(form_feed, start + help_header_size)) != std::string::npos;
       start = end + 1) {
    // Only the recorded length is capped; the next start still comes from the real end.
    const std::size_t size = std::min<std::size_t>(end + 1 - start - help_header_size, INT16_MAX);
    index += encode_ndx({static_cast<std::int32_t>(start), static_cast<std::int16_t>(size)});
  }
  if (recfile_file(ndx_fd_).write_at(0, index)) return true;
  static_cast<void>(recfile_file(ndx_fd_).truncate(0));  // so that the next opening tries again
  return fail_to_create();
}

// Copies the entries in topic order and so leaves behind those that no index record points to.
// Topics keep their numbers and lengths; only the positions change, and the waste count starts
// again at 0.
bool HelpPair::copy_entries(const std::string& text_name, const std::string& index_name) {
  const auto texts = platform::open_file(text_name, platform::Open::create_new);
  const auto index = platform::open_file(index_name, platform::Open::create_new);
  const auto count = help_count();
  if (!texts || !index || !count) return report_failure("write_help", "Write");

  std::string records = encode_ndx({});
  std::int32_t offset = 0;
  for (int topic = 1; topic <= *count; ++topic) {
    const help_ndx old = read_ndx(topic).value_or(help_ndx{});
    const int size = help_header_size + std::max<int>(old.help_len, 0);
    // The whole entry must be there; a shorter one ends the compaction, and the old pair stays in
    // use.
    const auto entry = read_part("read_help", old, 0, size, size);
    if (!entry) return false;
    if (!texts->write(*entry)) return report_failure("write_help", "Write");
    records += encode_ndx({offset, old.help_len});
    offset += size;
  }
  // Both files are synced before compact renames them, so that the old names do not come to stand
  // for unwritten contents.
  return (index->write(records) && texts->sync() && index->sync()) ||
         report_failure("write_help", "Write");
}

bool HelpPair::compact() {
  const std::string new_texts = base_ + ".ohf";
  const std::string new_index = base_ + ".onf";
  const auto remove_new_files = [&] {
    platform::remove_file(new_texts);
    platform::remove_file(new_index);
  };
  remove_new_files();  // another user's, perhaps, from a program that was killed
  const auto replace = [](const std::string& old_name, const std::string& new_name) {
    platform::copy_access(old_name, new_name);
    return platform::rename_file(new_name, old_name);
  };
  // The texts are replaced first, and only if every entry was copied; the index follows only if
  // that worked.
  const bool done = copy_entries(new_texts, new_index) && replace(base_ + ".HLP", new_texts);
  // The old index is of no use with the new texts, whereas an empty one is rebuilt exactly.
  if (done && !replace(base_ + ".NDX", new_index))
    static_cast<void>(recfile_file(ndx_fd_).truncate(0));
  remove_new_files();
  return done;
}

}  // namespace tarvo
