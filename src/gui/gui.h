// SPDX-License-Identifier: GPL-3.0-or-later
// What the turn loop asks of the interface; nothing here exposes SDL.
#pragma once

#include "engine/types.h"

// Start-up of the graphical side: opens the video mode, loads all pictures, clears the
// message line, seeds the random generator, loads and measures both fonts, starts the sound
// when it is wanted and installs the event filter, in this order.
void init_gui();

// Redraws the board (or the rules page), the emblem, the panel when border is set, and the
// message with a push to the display when update is set. Leaves allow_timer set.
void brett_anzeigen(int update, int border);

// Animates a move on the present board, which holds the position before it; the slide and
// a capture's explosion are heard with what is seen.
void zeige_zug(const zug_t* zug);

// Switches the pointer events (motion and presses) on or off.
void zeiger_schalten(int an);

// Waits for the next event; the event filter runs the commands inside.
void ereignis_warten();

// Waits the given milliseconds; events other than the pointer's still reach the filter.
void warten_ms(int ms);

// The sound of a game's end: result 1 when the human won, -1 when it lost, 0 for a draw.
void ende_klang(int ergebnis);

// Installs the search's hooks that show its thinking on the screen.
void such_anzeige_installieren();
