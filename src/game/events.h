// SPDX-License-Identifier: GPL-3.0-or-later
// SDL's event filter: every input event of the game passes through it.
#pragma once

#include <SDL.h>

// Handles one event: the window's close request ends the process, presses enter moves and
// run the panel's commands, motion highlights the button under the pointer. Returns 1.
int HandleEvents(const SDL_Event* event);
