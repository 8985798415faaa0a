// SPDX-License-Identifier: GPL-3.0-or-later
// The moves page: the game's record in place of the board, as the rules page shows the
// rules, its numbered lines in the small font, the newest at the bottom. In a game that may
// be looked back on, the board in its place shows the position after any of its moves.
#pragma once

#include <array>

#include "engine/types.h"

constexpr int moves_page_rows = 11;  // lines shown at once, inside the page's frame
using moves_line_t = std::array<char, 48>;

extern int moves_page;       // the page replaces the board
extern int moves_page_top;   // the first line shown
extern int moves_page_step;  // -1: the lines; else the position after this many moves is drawn
extern std::array<moves_line_t, history_laenge / 2 + 2> moves_page_lines;
extern int moves_page_count;  // lines in moves_page_lines

bool moves_page_shown();

// Draws the page (or the position stepped to) over the whole board area, with a dirty
// rectangle for all of it; brett_anzeigen calls it in place of the board.
void draw_moves_page();
