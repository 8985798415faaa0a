// SPDX-License-Identifier: GPL-3.0-or-later
// A search handed to the browser's search worker (search_worker.cpp, a program of its own)
// and its answer, as the bytes of one message each: what bester_zug takes and gives back.
#pragma once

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
