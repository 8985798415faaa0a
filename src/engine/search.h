// SPDX-License-Identifier: GPL-3.0-or-later
// The move search: fixed-depth negamax over the generated moves, best static score first,
// with alpha-beta bounds at every level.
#pragma once

#include "types.h"

// Threads that search the root's moves: 0 (the default) uses one per core of the machine,
// 1 searches on the calling thread alone. The node count is exact with one thread; with
// more, every thread counts its own evaluations and the counts are added when it is done.
extern int such_threads;

// The number of threads a search will use under the present setting.
int such_threads_wirksam();

// Orders the indices 0..nr-1 by punkte_liste, highest first; of equal scores the later one
// comes first. Scores below unterste_wertung (scores.h) are not placed. Returns how many
// indices were placed; index_liste[placed] is -1 when fewer than nr were placed.
int vorsortieren(const int* punkte_liste, int* index_liste, int nr);

// Searches the best move of farbe at the root (tiefe == start_tiefe). zugliste is empty on
// entry and holds the expected line on return; *gegenpunkte_max_p receives the negated value
// of the position. max_tmp is not used at the root.
void bester_zug(farbname_t farbe, int start_tiefe, int tiefe, int max_tmp, const brett_t* brett_p,
                zug_t* zugliste, int* gegenpunkte_max_p);
