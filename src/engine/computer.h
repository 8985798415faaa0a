// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's move and the scale on which scores are shown.
#pragma once

#include "types.h"

// Deepest search the line format allows.
constexpr int tiefe_max = 7;

// Chooses a move for seite: an immediate capture of the other king when there is one, else
// the first move of the search's line. *zug_p gets von_x == -1 when seite has no move.
void computer_zug(farbname_t seite, int suchtiefe, const brett_t* brett_p, zug_t* zug_p,
                  int* punkte_p, int set_message);

// A search with the signature of bester_zug.
using such_funktion_t = void (*)(farbname_t, int, int, int, const brett_t*, zug_t*, int*);

// The search computer_zug makes: bester_zug, unless the game puts in its place one with the
// same answers (the browser's game runs it away from the page's own thread).
extern such_funktion_t computer_suche;

// computer_zug with another search in place of bester_zug (the reference, for comparisons).
void computer_zug_mit(such_funktion_t suche, farbname_t seite, int suchtiefe,
                      const brett_t* brett_p, zug_t* zug_p, int* punkte_p, int set_message);

// The forecast for a score of the computer's move: "you may win", "you will loose" or "".
const char* prognose_text(int punkte);

// The whole expected line of the most recent search (empty after an immediate king capture).
extern linie_t zukunft_letzte;

// The shown "points", -100..100, of a score for the human's colour at a difficulty.
float bewertung_float(int bewertung_int, int seite, int suchtiefe);
