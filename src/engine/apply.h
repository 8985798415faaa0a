// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying out a move: quiet moves with promotion and castling, captures as explosions.
#pragma once

#include "types.h"

// Applies the move to the board in place; the move is not tested.
void anwenden(brett_t* brett_p, const zug_t* zug_p);
