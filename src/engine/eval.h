// SPDX-License-Identifier: GPL-3.0-or-later
// Static evaluation: one total for white and one for black, higher is better for that side.
#pragma once

#include <cstdint>

#include "types.h"

constexpr int malus_schach_und_dran = 50;  // per capture that could blow up the mover's king
constexpr int malus_schach_und_nicht_dran =
    4000;                                // per capture of the mover that blows up the other king
constexpr int malus_schachmatt = 10000;  // a side whose king is gone

// A pawn's advance bonus, the same in both evaluations and in the quiet moves' bounds:
// bauer_pro_reihe for each row it stands ahead of its start row, and bauer_vorletzte_frei in
// place of that a row short of promotion with the square ahead free.
constexpr int bauer_pro_reihe = 5;
constexpr int bauer_vorletzte_frei = 85;
constexpr int bauer_vorletzte = 5 * bauer_pro_reihe;  // a row short, the square ahead taken
static_assert(bauer_vorletzte_frei > bauer_vorletzte, "a free way ahead is worth more");

// A king's bonus for each empty square beside it.
constexpr int koenig_leeres_nachbarfeld = 10;

// Scores the position with seite to move. The totals differ unless both kings are gone.
void punkte(farbname_t seite, const brett_t* brett_p, int* punkte_weiss_p, int* punkte_schwarz_p);

// The static score of a move as the search uses it: the totals of the position after the
// move, with the other side to move, as a difference for the mover (higher is better).
int statische_wertung(const zug_t* zug, farbname_t seite, const brett_t* brett_p);

// Number of evaluations made so far (the search's node count).
extern std::uint64_t bewertungen_anzahl;
