// SPDX-License-Identifier: GPL-3.0-or-later
// The move animation: the piece slides to its target in a fixed time; a capture then shakes
// the pieces around the target in a damped quake, and the blast fades away.
#pragma once

#include "engine/types.h"

extern long int Now;      // tick count at the end of the last paced frame
extern long int delta_t;  // milliseconds between the last two paced frames, at least 10

// Pumps SDL's events (the event filter sees them during the animation), then waits until at
// least 10 ms have passed since the previous frame; sets delta_t and Now.
void get_delta_t();

// A random number in [-1, 1].
float symrandom();

// The number of quake frames of a capture on the board before it: the moving piece's code,
// 3 and the codes around the target (but not on the moving piece's own square), at most the
// square width. 0 for a quiet move.
int quake_staerke(const brett_t* brett_p, const zug_t* zug, int sw);

// The offset of a piece on (spalte, reihe) in quake frame `quake` of `quake_max`, for the
// random numbers a and b; pieces outside the blast stay, and none leaves the board.
void quake_versatz(int spalte, int reihe, const zug_t* zug, int quake, int quake_max, float a,
                   float b, int* vol_x, int* vol_y);

// How many pieces a capture on the board before it destroys: the capturing piece, the
// captured one and every piece around the target. 0 for a quiet move.
int explosion_opfer(const brett_t* brett_p, const zug_t* zug);
