#include "platform/internal/spooler.h"

#include <sys/mman.h>
#include <unistd.h>

#include <utility>

#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/codepage.h"
#include "platform/internal/child.h"
#include "platform/internal/host_file.h"
#include "platform/program.h"

namespace tarvo::platform {
namespace {

// Gathers a job in memory, and hands it to lp when it is closed. The empty lines and form feeds
// that only move continuous paper on are left out, so that every sheet has text from its first
// line.
class SpoolJob final : public HostFile {
 public:
  SpoolJob(std::string lp, int memory_file)
      : HostFile(memory_file), lp_(std::move(lp)), memory_file_(memory_file) {}

  bool write(std::string_view bytes) override {
    std::string text;
    for (const char c : bytes) text += cut(c);
    return HostFile::write(text);
  }

  bool close() override {
    if (!has_text_) return true;
    // At this pitch 80 columns fit across A4 and 66 lines down Letter, within the usual margins.
    const Arguments pitch = {"-o", "cpi=11", "-o", "lpi=7"};
    lseek(memory_file_, 0, SEEK_SET);
    const auto child = start_child(lp_, pitch, {.input = memory_file_, .quiet = true});
    return child && wait_for_quiet_child(*child) == 0;
  }

 private:
  enum class Place { top_of_sheet, in_line, after_line };

  // What lp is to get for the next byte.
  std::string cut(char c) {
    if (c == '\f') {
      place_ = Place::top_of_sheet;
      held_back_ = has_text_ ? "\f" : "";
    } else if (c != '\r' && c != '\n') {
      place_ = Place::in_line;
      has_text_ = true;
      return std::exchange(held_back_, {}) +
             (to_byte(c) < 0x80 ? std::string{c} : utf8_glyph(to_byte(c)));
    } else if (place_ == Place::in_line) {
      if (c == '\n') place_ = Place::after_line;
      return {c};
    } else if (place_ == Place::after_line) {
      held_back_ += c;
    }
    return "";
  }

  const std::string lp_;
  const int memory_file_;
  Place place_ = Place::top_of_sheet;
  std::string held_back_;  // until more text comes
  bool has_text_ = false;
};

std::string answer_of(const std::string& program, const Arguments& arguments) {
  std::string answer;
  const auto exit_code = run_and_read(program, arguments, Voice::quiet, [&](std::string_view text) {
    answer += text;
    return true;
  });
  return exit_code == 0 ? answer : "";
}

}  // namespace

bool spooler_is_ready() {
  if (!find_host_program("lp")) return false;
  const auto lpstat = find_host_program("lpstat");
  if (!lpstat) return true;  // only the job itself can tell

  // "system default destination: NAME", where NAME may be QUEUE/INSTANCE
  const auto pieces = split(answer_of(*lpstat, {"-d"}), ":/\n");
  if (pieces.size() < 2 || pieces[0] != "system default destination") return false;
  const auto queue = split(pieces[1]);
  if (queue.empty()) return false;
  const auto state = split(answer_of(*lpstat, {"-a", queue[0]}), " \n");
  return state.size() >= 2 && state[1] == "accepting";
}

std::unique_ptr<File> open_spool_job() {
  const auto lp = find_host_program("lp");
  const int memory_file = lp ? memfd_create("print job", MFD_CLOEXEC) : -1;
  return lp && memory_file >= 0 ? std::make_unique<SpoolJob>(*lp, memory_file) : nullptr;
}

}  // namespace tarvo::platform
