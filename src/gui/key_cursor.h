// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the key cursor: a cyan frame of its own, inside the selection marker on a square
// and around a button on the panel, so that it never hides either.
#pragma once

#include <SDL.h>

// The cursor is drawn while it is shown and the keys act (while the pointer events are on),
// so it never stands on the screen during the computer's turn.
bool key_cursor_drawn();

// The frame's outer edge on board square (x, y); around a button it is the button's edge.
SDL_Rect key_cursor_square_rect(int x, int y);

// Draws the frame on its square (when on the board) or its button (when on the panel), if it
// is drawn at all; records the area in the dirty list.
void draw_key_cursor_on_board();
void draw_key_cursor_on_panel(int spiel);
