// SPDX-License-Identifier: GPL-3.0-or-later
// SDL's event filter: every input event of the game passes through it.
#pragma once

#include <SDL.h>

// Handles one event: the window's close request (or its window destroyed) ends the process,
// presses enter moves and run the panel's commands, motion highlights the button under the
// pointer, keys move the key cursor and press what it is on. Returns 1, or 0 for any other
// event of the window system's, which SDL then drops.
int HandleEvents(const SDL_Event* event);

// A press of the left (1) or the right (0) button at screen pixel (x, y): on the board a
// square in game mode, elsewhere the panel's row there.
void zeiger_druck(int x, int y, int left);
