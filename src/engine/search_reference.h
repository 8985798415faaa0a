// SPDX-License-Identifier: GPL-3.0-or-later
// The reference search: the move search written step by step as the game's rules describe
// it, every node scoring all its moves and cutting off one level only. It is slow; the game
// uses bester_zug (search.h), which must give the same move, score, line and root display.
#pragma once

#include "types.h"

// Orders the indices 0..nr-1 by punkte_liste, highest first; of equal scores the later one
// comes first. Scores below unterste_wertung (scores.h) are not placed. Returns how many
// indices were placed; index_liste[placed] is -1 when fewer than nr were placed.
int vorsortieren_referenz(const int* punkte_liste, int* index_liste, int nr);

// Searches the best move of seite. zugliste holds the line from the root to this node on
// entry and that line plus the best continuation on return; *gegenpunkte_max_p receives the
// negated value of this node. max_tmp is the parent's best value so far.
void bester_zug_referenz(farbname_t seite, int start_tiefe, int tiefe_rest, int max_tmp,
                         const brett_t* brett_p, zug_t* zugliste, int* gegenpunkte_max_p);
