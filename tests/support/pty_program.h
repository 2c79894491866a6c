// A real program on a pseudo-terminal, with its screen read through a terminal emulator.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/screen_text.h"

namespace tarvo::test {

struct Launch {
  int rows = 24;
  int cols = 80;
  std::function<void()> in_child{};  // runs just before the program does
};

// A wait that is not met in time throws, with the screen in its message.
class PtyProgram final : public ScreenText {
 public:
  // The program is looked for along PATH.
  explicit PtyProgram(const std::vector<std::string>& command, const Launch& launch = {});
  ~PtyProgram() override;
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  // After an {Esc}, wait for its effect before typing on: Esc and a key together are Alt and a key.
  PtyProgram& type(std::string_view keys);
  PtyProgram& send(std::string_view bytes);
  PtyProgram& click(int row, int col);
  void resize(int rows, int cols);
  void signal(int number) const;
  void hang_up();

  PtyProgram& wait_for(std::string_view wanted);
  PtyProgram& wait_for(int row, int col, std::string_view wanted);
  PtyProgram& wait_until(const std::string& what, const std::function<bool()>& condition);
  // Until the program has read all that was typed, or has ended.
  PtyProgram& wait_until_read();
  // The exit code, or 128 plus the signal that ended the program.
  int wait_for_exit();
  int process() const;
  bool has_ended() const { return exit_code_.has_value(); }

  int rows() const override { return rows_; }
  std::string glyph(int row, int col) const override;
  // The cell's colours as a PC attribute.
  int attr(int row, int col) const;
  bool has_own_background(int row, int col) const;
  // Those of "bold", "underline", "blink" and "reverse" that apply, each followed by a blank.
  std::string look(int row, int col) const;
  Place cursor() const;
  bool mouse_is_reported() const;
  // Modes, colours, cursor and mouse.
  bool is_as_found() const;
  std::size_t bytes_received() const { return bytes_received_; }

 private:
  struct State;
  bool take_output(int timeout_ms);

  std::unique_ptr<State> state_;
  int rows_;
  int cols_;
  std::size_t bytes_received_ = 0;
  std::optional<int> exit_code_;
};

}  // namespace tarvo::test
