// SPDX-License-Identifier: GPL-3.0-or-later
// Landmarks on the scale of scores that the evaluation gives and the searches compare.
#pragma once

#include "eval.h"

// A static score above this takes the enemy king: on the root side's levels the node is worth
// it at once, without a search.
constexpr int koenig_genommen = 2500;
// A static score below this loses the mover's king or leaves it to be blown up: the move is
// never searched on an interior level.
constexpr int koenig_verloren = -2500;
// The least value of a node stopped by a move that takes the enemy king: a window whose beta is
// at most this holds no such stop.
constexpr int stopp_mindestens = koenig_genommen + 1;

// Scores below this are never placed in the search order.
constexpr int unterste_wertung = -39988;

// The bound the computer's search is started with; the root never tests it.
constexpr int wurzel_max_tmp = -39994;

// A node's value before any move is searched: on the root side's levels (gerade) a lost king;
// on the others a lost king for every ply left and one more, so a win found nearer the root
// is worth more.
constexpr int startwert(bool gerade, int tiefe_rest) {
    return gerade ? -malus_schachmatt : -malus_schachmatt * (tiefe_rest + 1);
}

// From here on, up or down, a score is decisive: one side cannot save its king.
constexpr int entscheidend = 8000;

// Beyond every score: the window of a search that has no bound yet.
constexpr int unendlich = 1 << 30;
