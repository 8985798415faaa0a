// SPDX-License-Identifier: GPL-3.0-or-later
// The moves page's keys and presses: L shows it and goes back, and with --assist so does a
// press on "last"; the arrows and the wheel scroll it, and where the game may be looked back
// on (it has ended, or was opened with --load) the arrows step through its positions.
#pragma once

#include <SDL.h>

// A key while the pointer's events are on: true when the page took it. A letter of a
// button closes the page and is left to the button.
bool moves_page_taste(SDLKey key, SDLMod mod);

// A press of the left (1) or right (0) button at (x, y): true when the page took it (it
// was shown, or "last" opened it). A press on the panel closes it and goes on to the panel.
bool moves_page_druck(int x, int y, int left);

// The wheel (SDL's buttons 4 and 5): true when the page took it.
bool moves_page_rad(int knopf);
