// The PC's text screen. Rows and columns count from 0, and what falls outside is dropped. Cells
// are only stored here; they reach the terminal when the screen is shown or the program waits.
#pragma once

#include "platform/console.h"

namespace tarvo::platform {

enum class Adapter { vga, mono };  // video modes 3 and 7

// Takes the terminal if that has not happened yet, and tells what it can show.
Adapter video_adapter();

void set_cell(int row, int col, Cell cell);
Cell cell_at(int row, int col);
void fill_screen(Cell cell);
void scroll_up(Cell fill);

Cursor cursor();
void place_cursor(int row, int col);
void show_cursor(bool visible);

void show_screen();
// For long work: may be called as often as one likes, and shows the screen 30 times a second.
void show_screen_if_due();
// Makes the next showing paint every cell, whatever the terminal is believed to hold.
void repaint_screen();
void sound_bell();

// Shows the screen and gives the terminal back, for a child, a message or the shell. Blank black
// cells are left in the terminal's own background.
void release_terminal(Leave where = Leave::at_cursor);

}  // namespace tarvo::platform
