// SPDX-License-Identifier: GPL-3.0-or-later
// When a game is over, who won, and the computer's move as a game plays it.
#pragma once

#include "engine/types.h"

// How a game stands with a side to move: going on, or over and why.
enum class spielstand_t { laeuft, koenig_fehlt, kein_zug, record_voll };

// A game is over when a king is gone; a side that has no move at all and a record with no
// room for another move end it too, as a draw.
spielstand_t spielstand(const brett_t* brett_p, farbname_t am_zug);

// The winner of a game that is over (weiss or schwarz), or 0 for a draw. `letzter` is the
// side that made the last move.
int sieger(const brett_t* brett_p, farbname_t letzter, spielstand_t stand);

// The computer's move for seite with the message line set. When the search places no move
// although moves exist (every one scores below the search's floor), the best static move is
// played rather than none.
void computer_spielt(farbname_t seite, int suchtiefe, const brett_t* brett_p, zug_t* zug,
                     int* punkte_int);
