// Draws a framed screen, then shows the scan code and character of each key, and a count and
// checksum of them all. F10 ends it, "m" waits for a click and "r" runs the program named "child".

#include "platform/ascii.h"
#include "platform/bytes.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "platform/screen.h"

using namespace tarvo;
using namespace tarvo::platform;

namespace {

void write(int row, int col, std::string_view text, std::uint8_t attr = 0x1F) {
  for (const char ch : text) set_cell(row, col++, {to_byte(ch), attr});
}

void draw_screen() {
  write(0, 0, '\xC9' + std::string(78, '\xCD') + '\xBB');
  for (int row = 1; row < 23; ++row) write(row, 0, '\xBA' + std::string(78, ' ') + '\xBA');
  write(23, 0, '\xC8' + std::string(78, '\xCD') + '\xBC');
  write(24, 0, std::string(79, '.') + '!');
  write(1, 2, video_adapter() == Adapter::vga ? "VGA" : "Mono");
  write(2, 2, "\x1b[2J\x07\x82\x9b");
  int col = 2;
  for (const int attr : {0x01, 0x0F, 0x70, 0x87, 0x4E}) write(3, col++, "x", to_byte(attr));
  show_cursor(false);
}

}  // namespace

int main() {
  draw_screen();
  unsigned count = 0;
  unsigned sum = 0;
  for (Key key; (key = read_key()) != keys::function(10);) {
    sum = sum * 31 + key.ch;
    write(5, 2, formatted("%u: %02X %02X", ++count, key.scan, key.ch));
    if (key.ch == '$') write(6, 2, formatted("sum %u", sum));
    if (key.ch == 'r') write(7, 2, formatted("exit %d", run(*find_program("child"), {}).value()));
    if (key.ch == 'm') {
      const auto click = std::get<Click>(read_key_or_click());
      write(8, 2, formatted("click %d %d", click.row, click.col));
    }
  }
  end_program(0);
}
