// SPDX-License-Identifier: GPL-3.0-or-later
// The turn loop, the human's turn and the end of a game.
#pragma once

#include "engine/types.h"

// Plays the game on from seite to move on the game board; never returns.
[[noreturn]] void sub_main(farbname_t seite, int suchtiefe, brett_t* brett_p);

// The game's end is in a file already: a finished game opened from one is not saved again,
// nor one saved at its last move when the turn loop comes to its end.
extern int ende_gespeichert;

// Waits until the human's turn is over; *zug_p_new holds the move, or von_x == -1 when the
// human changed sides.
void mensch_zug(brett_t* brett_p, zug_t* zug_p_new);

// The human takes the other colour, and the computer the human's.
void farben_tauschen();

// The human changes sides during its turn: the colours swap and the turn ends without a move,
// so that the computer plays on the side the human left; the game is kept so.
void seite_wechseln();

// Shows the result and prints the record (the game was saved, --pgn, when its end was noted),
// and waits for commands for ever.
[[noreturn]] void game_over(const zug_lesbar_t* end_text);

// Prints the record of a game whose last move has been made (and the game saved, --pgn, at
// once) but whose end is not yet shown, once; does nothing otherwise. Called before the
// process ends on a close or a quit signal, so that a finished game's record is printed
// too. A standard output that cannot take the record costs the record alone, with one line
// on standard error.
void spiel_sichern();
