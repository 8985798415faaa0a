// SPDX-License-Identifier: GPL-3.0-or-later
// The thinking animation: fifteen frames at (235, 0), one every 50 ms, while the computer
// searches. A timer (gfx/ticker.h) only marks a frame as due; the search's hook draws it on the
// main thread and lets SDL deliver pending events, so the window can be closed during a search.
#pragma once

#include <SDL.h>

extern int animCounter;  // the next frame, 0..14; it carries on from one search to the next

// The timer callback: marks a frame as due; returns the next interval, 50 ms.
Uint32 think(Uint32 interval, void* dummy);

// Starts and stops the timer around a search; draws a due frame during it.
void denken_beginnt();
void denken_endet();
void denken_laeuft();

// Draws the next frame and polls one event, unless allow_timer is clear.
void denk_bild();
