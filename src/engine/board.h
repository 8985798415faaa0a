// SPDX-License-Identifier: GPL-3.0-or-later
// The board model: global game state, the fixed tables and the one-time set-up.
#pragma once

#include "fixed_tables.h"
#include "types.h"

extern brett_t brett;                                  // the position of the game on the screen
extern brett_t merke_brett;                            // the position the present game started from
extern const brett_t brett_start;                      // the standard start position
extern std::array<history_t, history_laenge> history;  // the game record

extern std::array<umgebung_t, 128> umgebung_liste;  // rows 0..63 neighbours, 64..127 blast areas
extern std::array<int, 64> x_koordinate;
extern std::array<int, 64> y_koordinate;
extern std::array<int, 7> grundwert;  // base value by piece magnitude, as grundwert_start

extern const char* weiss_string;
extern const char* schwarz_string;

extern farbname_t mensch;    // the human's colour
extern farbname_t computer;  // the computer's colour, always -mensch
extern farbname_t farbe;     // the colour that moves first
extern int tiefe;            // difficulty: the computer's search depth, 0..6
extern int spiel;            // 1 while a game is played, 0 in the main menu

// Number of moves in the game record (entries before the first with von_x == -1).
int history_anzahl();

// One-time set-up at program start: tables, the standard position, default settings.
void newGame();

// Fills the neighbour table and the coordinate tables.
void init_umgebung();

// 1 when the board holds the king of seite.
int hat_koenig(farbname_t seite, const brett_t* brett_p);

// "white" for weiss, "black" for every other value.
const char* string_farbname(int farbname);
