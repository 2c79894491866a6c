/*
 * Stands in for the terminal with a queue that mixes inputs and functions. The script is written
 * before the program runs; each read() then runs the functions at the front of the queue until it
 * comes to an input, which it returns. Checks therefore see the screen as it is when the program
 * asks for its next key. Rows and columns count from 1 here and from 0 in the platform.
 */
#include "tests/support/memory_console.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/bytes.h"
#include "platform/codepage.h"
#include "platform/internal/key_decoder.h"
#include "platform/screen.h"
#include "tests/support/keys.h"

namespace tarvo::test {
namespace {

platform::Input decode(std::string_view bytes) {
  const auto next_byte = [&bytes]() -> std::optional<char> {
    if (bytes.empty()) return std::nullopt;
    return std::exchange(bytes, bytes.substr(1)).front();
  };
  return platform::KeyDecoder(next_byte, {}).next().value();
}

int count_glyphs(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) platform::take_utf8(text);
  return count;
}

}  // namespace

MemoryConsole::MemoryConsole() {
  platform::set_console(this);
  platform::fill_screen({});
}

MemoryConsole::~MemoryConsole() { platform::set_console(nullptr); }

MemoryConsole& MemoryConsole::type(std::string_view keys) {
  for (const std::string& bytes : key_bytes(keys)) script_.emplace_back(decode(bytes));
  return *this;
}

MemoryConsole& MemoryConsole::click(int row, int col) {
  script_.emplace_back(platform::Click{row - 1, col - 1});
  return *this;
}

MemoryConsole& MemoryConsole::then(std::function<void()> step) {
  script_.emplace_back(std::move(step));
  return *this;
}

MemoryConsole& MemoryConsole::expect(int row, int col, const std::string& wanted) {
  // The step runs in a later read(), so it holds its own copy of the wanted text.
  return then([=, this] {
    EXPECT_EQ(at(row, col, count_glyphs(wanted)), wanted)
        << "at row " << row << ", column " << col << " of\n"
        << text();
  });
}

MemoryConsole& MemoryConsole::expect_message(const std::string& wanted) {
  std::string line = ' ' + wanted;
  // A blank and the message fill 65 columns, and the 15 of the prompt complete the 80. A message
  // of more than 64 bytes is cut.
  line.resize(65, ' ');
  return expect(24, 1, line + "CR to Continue ").type("\r");
}

std::string MemoryConsole::glyph(int row, int col) const {
  return platform::utf8_glyph(cell(row, col).ch);
}

platform::Cell MemoryConsole::cell(int row, int col) const {
  return frame_.cells.at(to_size(row - 1)).at(to_size(col - 1));
}

platform::Input MemoryConsole::read(platform::Mouse /*mouse*/) {
  while (!script_.empty()) {
    const auto step = script_.front();
    // Taken off before it runs, so a step finds only what follows it in the script.
    script_.pop_front();
    if (const auto* input = std::get_if<platform::Input>(&step)) return *input;
    std::get<std::function<void()>>(step)();
  }
  // A step placed after the last key also ends here, unless it adds an input itself.
  throw std::runtime_error("the script has run out of keys at this screen:\n" + text());
}

}  // namespace tarvo::test
