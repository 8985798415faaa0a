// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the search: what the alpha-beta (search.cpp) and its threads (search_threads.cpp)
// share. The threads split nodes below the root, keep the pool of workers and search the
// root's moves on several threads; why the answers stay those of one thread is told at the
// top of search.cpp.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "bitbrett.h"
#include "hooks.h"
#include "scores.h"
#include "types.h"

namespace suche_intern {

// Evaluations made on this thread since its search began.
extern constinit thread_local std::uint64_t gezaehlt;
// Whether the hooks may be called: only on the thread that called bester_zug.
extern constinit thread_local bool hooks_erlaubt;
// While this thread searches a move of the root or of a split: the best value of the moves
// before it, which can grow while the move is searched, and the level of the move's node.
extern constinit thread_local const std::atomic<int>* schranke_vorher;
extern constinit thread_local int schranke_ebene;

// Sets both for one scope, and puts back what was there before.
struct schranke_setzen_t {
    const std::atomic<int>* const alt = schranke_vorher;
    const int alt_ebene = schranke_ebene;
    schranke_setzen_t(const std::atomic<int>* schranke, int ebene) {
        schranke_vorher = schranke;
        schranke_ebene = ebene;
    }
    ~schranke_setzen_t() {
        schranke_vorher = alt;
        schranke_ebene = alt_ebene;
    }
    schranke_setzen_t(const schranke_setzen_t&) = delete;
    schranke_setzen_t& operator=(const schranke_setzen_t&) = delete;
};

inline void laeuft() {
    if (hooks_erlaubt && such_hooks.suche_laeuft) such_hooks.suche_laeuft();
}

// The line von with zug appended, in nach: one pass where copying and appending take two.
inline void linie_mit(zug_t* nach, const zug_t* von, const zug_t& zug) {
    int i = 0;
    for (; i < linie_laenge - 1 && von[i].von_x != -1; i++) nach[i] = von[i];
    nach[i] = zug;
    if (i + 1 < linie_laenge) nach[i + 1].von_x = -1;
}

// The moves of a node with their static scores: higher is better for the mover.
struct zuege_t {
    std::array<zug_t, zug_max_anzahl + 1> zug;
    std::array<int, zug_max_anzahl> punkte;
    int anzahl;
};

// Generates and scores the moves of farbe in bb.
void zuege_bewerten(farbname_t farbe, const bitbrett_t& bb, zuege_t* z);

// The value of the node for its mover, exact when it lies strictly inside (alpha, beta).
// zugliste holds the line to the node and, when the value is exact, gets its continuation.
int knoten(farbname_t farbe, int tiefe, int ebene, int alpha, int beta, const bitbrett_t& bb,
           zug_t* zugliste);

// The value for the mover of the node (farbe, tiefe, ebene) of its move zug to kind, searched
// with the window (a, beta). With pruefen, the move is tested against a alone first and
// searched with the whole window only when it beats a. linie holds the line to kind and gets
// its continuation; anfang, the line to the mover's node, starts it again for a second search.
int zug_wert(farbname_t farbe, int tiefe, int ebene, int a, int beta, bool pruefen,
             const bitbrett_t& kind, const zug_t* anfang, const zug_t& zug, zug_t* linie);

// A node whose later moves are shared out to idle threads.
struct teilung_t;
// The split this thread works for, innermost first; none on a thread outside every split.
extern constinit thread_local teilung_t* teilung_aktuell;
// Workers of the present search that look for work.
extern std::atomic<int> untaetig;

// Whether split t or a split above it has been given up.
bool abgebrochen(const teilung_t* t);

// Whether the node this thread searches will be thrown away: a split it works for was given up.
inline bool weggeworfen() {
    return teilung_aktuell && abgebrochen(teilung_aktuell);
}

// Shares out the moves of a node from position j0 of its order (index_liste, platziert
// placed) to idle threads; false when no slot is free or no move is left. Otherwise the
// calling thread searches moves too, waits for the helpers and takes the merged result in
// *best, *gesetzt and *linie_max; the move that cut off, if one did, goes to *widerlegt.
bool teilen(farbname_t farbe, int tiefe, int ebene, int alpha, int beta, const bitbrett_t& bb,
            const zug_t* zugliste, const zuege_t& z, const int* index_liste, int j0, int platziert,
            int* best, bool* gesetzt, linie_t* linie_max, zug_t* widerlegt);

// The root on threads workers: the same moves, values, line and display as knoten at level 0.
int wurzel_parallel(farbname_t farbe, int tiefe, int threads, const bitbrett_t& bb,
                    zug_t* zugliste);

}  // namespace suche_intern
