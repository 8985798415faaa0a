// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the board (or the rules page), the emblem and the message; the two-square redraw.
#pragma once

#include <SDL.h>

#include "gui.h"  // brett_anzeigen

// The emblem to show: red while the human's move is awaited and its king can be blown up.
SDL_Surface* emblem();

// Where the message goes: roughly centred on the board, measured in the small font.
void message_position(const char* text, int* x, int* y);

// Redraws exactly the squares (x, y), now selected, and (x_old, y_old), and shows them.
// Ends the process with status 1 when a square lies off the board.
void show_selected_piece(int x, int y, int x_old, int y_old);
