// SPDX-License-Identifier: GPL-3.0-or-later
// The marks --assist puts on the board: the last move and what its explosion destroyed, the
// selected piece's targets, and what a capture under the pointer or the key cursor would
// destroy. Worked out from the rules engine alone; drawing them is assist_view's.
#pragma once

#include <array>
#include <cstdint>

#include "engine/types.h"

// A square's marks, as bits.
enum assist_mark_t : std::uint8_t {
    mark_last = 1,       // the last move's from or to square
    mark_blasted = 2,    // in the block the last move's explosion cleared
    mark_quiet = 4,      // the selected piece may move there
    mark_capture = 8,    // the selected piece may capture there
    mark_blast = 16,     // the capture under the pointer would clear it
    mark_dies = 32,      // its piece would die in that explosion
    mark_own_king = 64,  // the human's own king would die in it
};
using assist_marks_t = std::array<std::uint8_t, 64>;

extern int assist;        // --assist: the marks are drawn
extern int assist_hover;  // the square under the pointer on the board, -1 for none

// The marks for board b, after the last move `last` (null: none), with the piece on square
// `auswahl` selected (-1: none) and the pointer or the key cursor on square `zeiger` (-1:
// none), for the human playing `mensch_farbe`. The targets and the explosion are the
// move generator's and the move application's own answers.
void assist_marks(const brett_t& b, const zug_t* last, int auswahl, int zeiger,
                  farbname_t mensch_farbe, assist_marks_t* marks);
