#include "help/recfile.h"

#include "platform/screen.h"
#include "platform/streams.h"
#include "runtime/draw.h"
#include "runtime/exit.h"
#include "runtime/keys.h"
#include "runtime/text.h"

namespace tarvo {
namespace {

struct recfile_slot {
  std::unique_ptr<platform::File> file;
  int record_size = 0;

  std::int64_t position_of(int record) const { return std::int64_t{record} * record_size; }
};

std::array<recfile_slot, 16> slots;
bool ever_opened = false;

// Each direction has five numbered ways to fail.
struct Failures {
  int first_number;
  const char* not_open;
  const char* transfer;

  [[noreturn]] void raise(int which, const char* text) const {
    fatal(formatted("ABORT (%d): %s", first_number + which, text));
  }
};

constexpr Failures reading{2, "Attempted to Read from a file before it was Opened.",
                           "Attempt to Read Data Record Failed."};
constexpr Failures writing{7, "Attempt to Write to a file before it was Opened.",
                           "Attempt to Write Data Record failed."};

recfile_slot& checked_slot(int handle, int record, const Failures& failures) {
  if (!ever_opened) failures.raise(0, failures.not_open);
  if (handle < 0) failures.raise(1, failures.not_open);
  if (handle >= length(slots) || !slots[to_size(handle)].file) failures.raise(2, failures.not_open);
  if (record < 0) failures.raise(3, "Attempted to Access Non-Existant Data Record.");
  return slots[to_size(handle)];
}

void show_fatal_box(int width, std::string_view problem, std::string_view advice) {
  constexpr std::string_view title = " Fatal Error ";
  const ScopedWindow box(9, 15, 7, width);
  box_window(box_style, ATTR_NORMAL);
  print_at(2, (width - 1 - length(title)) / 2, ATTR_REVERSE, title);
  draw_hline(3, 1, ATTR_NORMAL, width);
  print_at(4, 2, ATTR_NORMAL, problem);
  print_at(5, 2, ATTR_NORMAL, advice);
  print_at(6, 2, ATTR_NORMAL, " Press <RETURN> to continue.");
  wait_for_enter();
}

}  // namespace

int recfile_open(std::string_view path, RecfileMode mode, int record_size) {
  ever_opened = true;
  const auto slot = std::ranges::find_if(slots, [](const recfile_slot& s) { return !s.file; });
  if (slot == slots.end()) fatal("ABORT (1): Tried to Open Too Many files.");

  const bool must_exist = mode == RecfileMode::existing || mode == RecfileMode{3};
  if (!must_exist && mode != RecfileMode::create_if_missing) {
    platform::print_error("\nBad open mode specified (file " + std::string(path) + ") \n");
    get_key();
    platform::repaint_screen();
  }
  using platform::Open;
  *slot = {platform::open_file(path, must_exist ? Open::update : Open::update_or_create),
           record_size};
  return slot->file ? static_cast<int>(slot - slots.begin()) : no_recfile;
}

int recfile_read(int handle, int record, std::span<char> buffer) {
  const recfile_slot& slot = checked_slot(handle, record, reading);
  const std::size_t size = to_size(slot.record_size);
  if (buffer.size() < size ||
      slot.file->read_at(slot.position_of(record), buffer.first(size)) != size) {
    reading.raise(4, reading.transfer);
  }
  return slot.record_size;
}

int recfile_write(int handle, int record, std::string_view buffer) {
  const recfile_slot& slot = checked_slot(handle, record, writing);
  const std::size_t size = to_size(slot.record_size);
  if (buffer.size() < size ||
      !slot.file->write_at(slot.position_of(record), buffer.substr(0, size))) {
    writing.raise(4, writing.transfer);
  }
  return slot.record_size;
}

platform::File& recfile_file(int handle) { return *checked_slot(handle, 0, reading).file; }

void recfile_close(int handle) {
  if (handle >= 0 && handle < length(slots)) slots[to_size(handle)] = {};
}

void recfile_closeall() { slots = {}; }

void file_in_use(std::string_view path) {
  show_fatal_box(48, ' ' + upcase(path.substr(path.rfind('/') + 1)) + " is in use elsewhere.",
                 "        Please try again later.");
}

void file_no_access(std::string_view path) {
  show_fatal_box(58, ' ' + upcase(path) + " could not be accessed.",
                 " Please check your directory permissions.");
}

}  // namespace tarvo
