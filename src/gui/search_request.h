// SPDX-License-Identifier: GPL-3.0-or-later
// A search handed to the browser's search worker (search_worker.cpp, a program of its own)
// and its answer, as the bytes of one message each: what bester_zug takes and gives back.
#pragma once

#include "engine/notation/fen.h"
#include "engine/search.h"
#include "engine/types.h"

struct such_anfrage_t {
    farbname_t farbe;
    int start_tiefe;
    int tiefe;
    int max_tmp;
    brett_t brett;
    linie_t linie;  // the line as bester_zug gets it (empty)
};

struct such_antwort_t {
    linie_t linie;
    int punkte;
};

// While it searches, the worker answers "for now" with each piece the root intends to move.
struct such_auswahl_t {
    int x;
    int y;
};
static_assert(sizeof(such_auswahl_t) != sizeof(such_antwort_t), "told apart by their sizes");
static_assert(sizeof(such_anfrage_t) != sizeof(such_antwort_t), "told apart by their sizes");

// A search whose answer is thrown away, made once as the page starts, before the player can
// ask for one: the browser makes a function's fast code only after it has run a while, and
// the first search would otherwise run much of its time on the slow first code. It calls no
// hook and, as every search starts its table afresh, changes no later answer.
inline void suche_aufwaermen() {
    brett_t brett;
    farbname_t seite = weiss;
    bool seite_gegeben = false;
    fen_lesen("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w", &brett, &seite,
              &seite_gegeben);
    linie_t linie{};
    linie[0].von_x = -1;
    int punkte = 0;
    bester_zug_ohne_hooks(seite, 6, 6, 0, &brett, linie.data(), &punkte);
}
