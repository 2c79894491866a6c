// Opening and closing.

#include "platform/ascii.h"
#include "platform/signals.h"
#include "recmgr/file_desc.h"
#include "runtime/exit.h"
#include "runtime/message.h"

namespace tarvo {
namespace {

using platform::Open;

bool failure_shown = false;

// One of a pair's files while it is being opened. If it had to be created, it goes again unless the
// opening gets as far as keep().
class PairFile {
 public:
  PairFile(std::string name, bool locked) : name_(std::move(name)), locked_(locked) {}
  ~PairFile() {
    if (created_) platform::remove_file(name_);
  }
  PairFile(const PairFile&) = delete;
  PairFile& operator=(const PairFile&) = delete;

  const std::string& name() const { return name_; }
  bool is_missing() const { return missing_; }
  void keep() { created_ = false; }

  Status open_if_there(StagedFile& into) {
    missing_ = !platform::file_exists(name_);
    return missing_ ? IOGOOD : take(platform::open_file(name_, Open::update), into);
  }

  Status remove() {
    missing_ = missing_ || platform::remove_file(name_);
    return missing_ ? IOGOOD : IOBADOPEN;
  }

  Status create_if_missing(StagedFile& into) {
    if (!missing_) return IOGOOD;
    auto file = platform::open_file(name_, Open::create_new);
    created_ = file != nullptr;
    return take(std::move(file), into);
  }

 private:
  Status take(std::unique_ptr<platform::File> file, StagedFile& into) const {
    if (!file) return IOBADOPEN;
    if (locked_ && !file->lock()) return IOLOCKED;
    into.attach(std::move(file), created_);
    return IOGOOD;
  }

  const std::string name_;
  const bool locked_;
  bool missing_ = true;
  bool created_ = false;
};

// An extension that the base name brings along is the data file's.
std::string file_name(std::string_view base, std::string_view extension) {
  const auto mark = base.find_last_of(".:/\\]");
  const bool has_point = mark != std::string_view::npos && base[mark] == '.';
  if (has_point && extension == ".dat" && mark + 1 < base.size()) return std::string(base);
  return std::string(has_point ? base.substr(0, mark) : base).append(extension);
}

class Opening {
 public:
  Opening(file_desc& pair, std::string_view base, OpenMode mode, const RecordTables& tables)
      : pair_(pair),
        tables_(tables),
        mode_(mode),
        data_(file_name(base, ".dat"), mode != OpenMode::read),
        index_(file_name(base, ".idx"), mode != OpenMode::read) {}

  // A notice is for the user's information, and refuses nothing.
  std::optional<Refusal> run(std::string& notice) {
    auto refusal = refusal_for(open_files());
    if (!refusal) refusal = open_trees();
    if (!refusal) refusal = open_data();
    if (!refusal) refusal = pair_.has_lost_key() ? open_damaged() : refusal_for(save());
    if (refusal) return refusal;
    data_.keep();
    index_.keep();
    if (index_.is_missing() && data_holds_records_) {
      notice = index_.name() + " was missing. The log starts empty.";
    }
    return std::nullopt;
  }

 private:
  std::optional<Refusal> refusal_for(Status status) const {
    if (status == IOGOOD) return std::nullopt;
    return Refusal{status, status == IOLOCKED ? data_.name() + " is in use elsewhere." : ""};
  }

  // Both files are locked, so that a pair that has lost one of them is still guarded.
  Status open_files() {
    Status status = index_.open_if_there(pair_.index);
    if (status == IOGOOD) status = data_.open_if_there(pair_.data);
    if (status == IOGOOD && mode_ == OpenMode::fresh) status = data_.remove();
    if (status == IOGOOD && mode_ == OpenMode::fresh) status = index_.remove();
    if (status == IOGOOD) status = index_.create_if_missing(pair_.index);
    if (status != IOGOOD || !index_.is_missing()) return status;
    const std::string header = create_hdr(tables_);
    if (pair_.index.end_for(header.size()) != 0) return IOERROR;
    pair_.index.write(0, header);
    return IOGOOD;
  }

  std::optional<Refusal> open_trees() {
    HeaderFacts facts;
    if (auto refusal = check_hdr(pair_.index, index_.name(), tables_, facts)) return refusal;
    for (const KeyFormat& format : key_formats(tables_.keys)) {
      const TreeSite site{.fd = pair_.fd,
                          .key = length(pair_.key),
                          .nelts = facts.nelts,
                          .free_node_pos = facts.free_node_pos[pair_.key.size()],
                          .first_node = facts.size,
                          .all_keys = &pair_.key};
      if (!format.fits_record(tables_.reclen) ||
          pair_.key.emplace_back(pair_.index, format, site).open_root() != IOGOOD) {
        return Refusal{};
      }
    }
    // Zeros pass for an empty root, and an index is full of them. Only the other keys can tell.
    // They may be one record ahead, though, after a kill or beside a writer.
    if (std::ranges::any_of(pair_.key, &key_desc::holds_several)) {
      for (key_desc& key : pair_.key) {
        if (key.is_empty()) key.mark_as_lost();
      }
    }
    return refusal_for(pair_.key.empty() ? IOERROR : IOGOOD);
  }

  std::optional<Refusal> open_data() {
    const auto size = data_.is_missing() ? 0 : pair_.data.size();
    if (!size) return Refusal{};
    data_holds_records_ = *size > 0;
    if (data_holds_records_) return std::nullopt;
    if (!std::ranges::all_of(pair_.key, &key_desc::is_empty)) {
      return Refusal{IOBADOPEN, data_.name() + " is missing or empty, but its index has records."};
    }
    // The places of deleted records went with the old data file.
    if (pair_.index.read_offset(free_pos) != nowhere) pair_.index.write_offset(free_pos, nowhere);
    return refusal_for(data_.create_if_missing(pair_.data));
  }

  // A reader may still rescue the records by the other keys.
  std::optional<Refusal> open_damaged() {
    pair_.start_afresh();
    if (mode_ == OpenMode::read) return std::nullopt;
    return Refusal{IOERROR, index_.name() + " is damaged. The log can only be listed."};
  }

  Status save() {
    if (pair_.flush_keys(IOGOOD) != IOGOOD || !pair_.sync()) return IOERROR;
    const bool has_new_file = data_.is_missing() || index_.is_missing();
    return !has_new_file || platform::sync_folder_of(index_.name()) ? IOGOOD : IOERROR;
  }

  const platform::SignalsHeld held_;  // first, so that it outlasts the files' clearing up
  file_desc& pair_;
  const RecordTables& tables_;
  const OpenMode mode_;
  PairFile data_;
  PairFile index_;
  bool data_holds_records_ = false;
};

int refuse(const Refusal& refusal) {
  failure_shown = !refusal.message.empty();
  if (failure_shown) show_message(refusal.message);
  return refusal.status;
}

}  // namespace

int OPEN_FILE8(std::string_view base, int reclen, OpenMode mode, std::span<const key_seg> keys,
               std::span<const field_def> fields) {
  const auto entry = std::find(KX_fd().begin(), KX_fd().end(), nullptr);
  if (entry == KX_fd().end()) {
    return refuse(
        {IOBADOPEN, formatted("OPEN_FILE8: too many open files (MAX_FILES = %d)", MAX_FILES)});
  }
  const auto end_row = std::ranges::find(keys, -1, &key_seg::offset);
  const RecordTables tables{reclen, {keys.begin(), end_row}, fields};
  auto pair = std::make_unique<file_desc>(static_cast<int>(entry - KX_fd().begin()), reclen, mode);
  std::string notice;
  if (const auto refusal = Opening(*pair, base, mode, tables).run(notice)) {
    pair.reset();  // the files are not held while the message waits
    return refuse(*refusal);
  }
  if (!notice.empty()) show_message(notice);
  *entry = std::move(pair);
  return (*entry)->fd;
}

bool open_failure_shown() { return failure_shown; }

Status sync_file(int fd) { return check_fd(fd, "sync_file").sync() ? IOGOOD : IOERROR; }

Status CLOSE_FILE8(int fd) {
  if (!check_fd(fd, "CLOSE_FILE8").sync()) return IOERROR;
  KX_fd()[to_size(fd)].reset();
  return IOGOOD;
}

void ABORT8(std::string_view variable, std::string_view next, int exit_code) {
  for (auto& entry : KX_fd()) {
    if (entry && CLOSE_FILE8(entry->fd) != IOGOOD) entry.reset();
  }
  exit_program(variable, next, exit_code);
}

}  // namespace tarvo
