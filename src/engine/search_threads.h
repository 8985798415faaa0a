// SPDX-License-Identifier: GPL-3.0-or-later
// The search's threads: nodes below the root split across idle workers, the pool of workers,
// and the root's moves searched on several threads. Why the answers stay those of one thread
// is told beside each of these functions and at the top of search.cpp.
#pragma once

#include <atomic>

#include "search.h"

namespace suche_intern {

// Workers of the present search that look for work.
extern std::atomic<int> untaetig;

// Whether split t or a split above it has been given up.
bool abgebrochen(const teilung_t* t);

// Whether the node this thread searches will be thrown away: a split it works for was given up.
inline bool weggeworfen(const faden_t& f) {
    return f.teilung && abgebrochen(f.teilung);
}

// Shares out the moves of a node from position j0 of its order (index_liste, platziert
// placed) to idle threads; false when no slot is free or no move is left. Otherwise the
// calling thread searches moves too, waits for the helpers and takes the merged result in
// *best, *gesetzt and *linie_max; the move that cut off, if one did, goes to *widerlegt.
bool teilen(faden_t& f, farbname_t farbe, int tiefe, int ebene, int alpha, int beta,
            const bitbrett_t& bb, const zug_t* zugliste, const zuege_t& z, const int* index_liste,
            int j0, int platziert, int* best, bool* gesetzt, linie_t* linie_max, zug_t* widerlegt);

// The root on threads workers: the same moves, values, line and display as knoten at level 0.
int wurzel_parallel(faden_t& f, farbname_t farbe, int tiefe, int threads, const bitbrett_t& bb,
                    zug_t* zugliste);

}  // namespace suche_intern
