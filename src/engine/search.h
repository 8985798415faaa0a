// SPDX-License-Identifier: GPL-3.0-or-later
// The move search: fixed-depth negamax over the generated moves, best static score first,
// with alpha-beta bounds at every level.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "bitbrett.h"
#include "hooks.h"
#include "types.h"

// Threads that search the root's moves: 0 (the default) uses one per core that the calling
// thread may run on (cores.h), 1 searches on the calling thread alone. The node count is exact
// with one thread; with more, every thread counts its own evaluations and the counts are added
// when it is done.
extern int such_threads;

// The most threads a search uses, whatever the setting.
constexpr int such_threads_max = 256;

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

// The same search, calling none of the hooks (hooks.h): it may run while another thread
// installs them, and shows nothing.
void bester_zug_ohne_hooks(farbname_t farbe, int start_tiefe, int tiefe, int max_tmp,
                           const brett_t* brett_p, zug_t* zugliste, int* gegenpunkte_max_p);

// Inside the search: the nodes, which the threads (search_threads.h) search too.
namespace suche_intern {

// A node whose later moves are shared out to idle threads.
struct teilung_t;

// What one level of a thread's search leaves for the next node on that level.
struct ebene_t {
    zug_t widerlegung;         // the move that last proved a fail-high here: tried first
    zug_t widerlegung_vorher;  // on the leaves' level, the one before it when another
    bool zuletzt_unter_alpha;  // the last node above the leaves here was worth at most alpha
};

// One thread's search, handed to every node it searches. A worker keeps its own for its
// whole life; the thread that calls bester_zug begins a new one with every search.
struct faden_t {
    std::uint64_t gezaehlt = 0;  // evaluations made since its search began
    bool hooks_erlaubt = false;  // only on the thread that called bester_zug, if at all
    // While it searches a move of the root or of a split: the best value of the moves before
    // it, which can grow while the move is searched, and the level of the move's node.
    const std::atomic<int>* schranke_vorher = nullptr;
    int schranke_ebene = -1;
    teilung_t* teilung = nullptr;  // the split it works for, innermost first; none outside
    std::array<ebene_t, linie_laenge> stapel{};  // by level
};

// Sets the bound of the moves before for one scope, and puts back what was there before.
struct schranke_setzen_t {
    faden_t& f;
    const std::atomic<int>* const alt = f.schranke_vorher;
    const int alt_ebene = f.schranke_ebene;
    schranke_setzen_t(faden_t& faden, const std::atomic<int>* schranke, int ebene) : f(faden) {
        f.schranke_vorher = schranke;
        f.schranke_ebene = ebene;
    }
    ~schranke_setzen_t() {
        f.schranke_vorher = alt;
        f.schranke_ebene = alt_ebene;
    }
    schranke_setzen_t(const schranke_setzen_t&) = delete;
    schranke_setzen_t& operator=(const schranke_setzen_t&) = delete;
};

inline void laeuft(const faden_t& f) {
    if (f.hooks_erlaubt && such_hooks.suche_laeuft) such_hooks.suche_laeuft();
}

// The root's piece shown through its hook, on the thread whose search calls the hooks.
inline void auswahl_zeigen(const faden_t& f, const zug_t& zug) {
    if (f.hooks_erlaubt) ::auswahl_zeigen(zug);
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
void zuege_bewerten(faden_t& f, farbname_t farbe, const bitbrett_t& bb, zuege_t* z);

// The value of the node for its mover, exact when it lies strictly inside (alpha, beta).
// zugliste holds the line to the node and, when the value is exact, gets its continuation.
int knoten(faden_t& f, farbname_t farbe, int tiefe, int ebene, int alpha, int beta,
           const bitbrett_t& bb, zug_t* zugliste);

// The value for the mover of the node (farbe, tiefe, ebene) of its move zug to kind, searched
// with the window (a, beta). With pruefen, the move is tested against a alone first and
// searched with the whole window only when it beats a. linie holds the line to kind and gets
// its continuation; anfang, the line to the mover's node, starts it again for a second search.
int zug_wert(faden_t& f, farbname_t farbe, int tiefe, int ebene, int a, int beta, bool pruefen,
             const bitbrett_t& kind, const zug_t* anfang, const zug_t& zug, zug_t* linie);

}  // namespace suche_intern
