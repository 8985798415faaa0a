// SPDX-License-Identifier: GPL-3.0-or-later
// Move generation: the quiet and capture targets of one piece, and the legality test.
#pragma once

#include "types.h"

// Fills the quiet list and the capture list of the piece on (x, y), each ended by -1.
void erlaubte_zuege(int x, int y, const brett_t* brett_p, feldliste_t* zug, feldliste_t* schlag);

// 1 when the piece on the origin may move or capture to the target.
int legal(int vonx, int vony, int nachx, int nachy, const brett_t* brett_p);

// Appends a move to a line ended by von_x == -1; the caller guarantees room for it.
void zug_anhaengen(zug_t* zugliste, const zug_t* zug);

// Copies a line up to and including its end entry, never more than its 9 entries.
void linie_kopieren(zug_t* nach, const zug_t* von);

// A list of moves in generation order, ended by von_x == -1.
using zugliste_t = std::array<zug_t, zug_max_anzahl + 1>;

// Every generated move of seite: squares row by row, each piece's quiet list, then its
// capture list. Returns the number of moves. The board must hold at most 16 pieces of seite.
int zuege_erzeugen(const brett_t* brett_p, farbname_t seite, zugliste_t* zuege);
