// A console in memory: a script of keys goes in, and cells come out.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <variant>

#include "platform/console.h"
#include "tests/support/screen_text.h"

namespace tarvo::test {

// Is the console for as long as it lives. A program that waits for more keys than the script holds
// fails the test.
class MemoryConsole final : public platform::Console, public ScreenText {
 public:
  MemoryConsole();
  ~MemoryConsole() override;

  MemoryConsole& type(std::string_view keys);
  MemoryConsole& click(int row, int col);
  // Runs when the program has used the keys before it and waits for the next.
  MemoryConsole& then(std::function<void()> step);
  // A step that expects the text at that place.
  MemoryConsole& expect(int row, int col, const std::string& wanted);
  // The same for a message on the bottom line, which is then answered with Enter.
  MemoryConsole& expect_message(const std::string& wanted);
  bool script_is_used_up() const { return script_.empty(); }

  int rows() const override { return platform::screen_rows; }
  std::string glyph(int row, int col) const override;
  int attr(int row, int col) const { return cell(row, col).attr; }
  Place cursor() const { return {frame_.cursor.row + 1, frame_.cursor.col + 1}; }
  bool cursor_visible() const { return frame_.cursor.visible; }

  bool colour = true;
  // The script's keys count as typed ahead only once a program has looked for one this often.
  std::optional<int> polls_before_key;
  int bells = 0;
  int repaints = 0;
  std::string added_lines;

 private:
  bool has_colour() const override { return colour; }
  void show(const platform::Frame& frame) override { frame_ = frame; }
  void invalidate() override { ++repaints; }
  void bell() override { ++bells; }
  void add_line(std::string_view line) override { added_lines += line; }
  bool key_waiting() override { return polls_before_key && (*polls_before_key)-- == 0; }
  platform::Input read(platform::Mouse mouse) override;
  void discard_keys() override {}
  void release(platform::Leave /*where*/) override {}

  platform::Cell cell(int row, int col) const;

  platform::Frame frame_;
  std::deque<std::variant<platform::Input, std::function<void()>>> script_;
};

}  // namespace tarvo::test
