// SPDX-License-Identifier: GPL-3.0-or-later
// The board model: global game state, the fixed tables and the one-time set-up.
#pragma once

#include "types.h"

extern brett_t brett;        // the position of the game on the screen
extern brett_t merke_brett;  // the position the present game started from
extern const brett_t brett_start;  // the standard start position
extern std::array<history_t, history_laenge> history;  // the game record

extern std::array<umgebung_t, 128> umgebung_liste;  // rows 0..63 neighbours, 64..127 blast areas
extern std::array<int, 64> x_koordinate;
extern std::array<int, 64> y_koordinate;
extern std::array<int, 7> grundwert;  // base value by piece magnitude, as grundwert_start
extern std::array<char, 7> bild;      // notation letter by piece magnitude

// The base values newGame puts into grundwert; the bit-set evaluation reads them when it is
// compiled.
inline constexpr std::array<int, 7> grundwert_start = {0, 10, 40, 50, 30, 400, 300};

// The fixed order of the neighbour steps; king moves and blasts follow it.
inline constexpr int nachbar_dx[8] = {+1, +1, +1, -1, -1, -1, 0, 0};
inline constexpr int nachbar_dy[8] = {0, -1, +1, 0, -1, +1, +1, -1};
// The knight's jumps in generation order.
inline constexpr int springer_dx[8] = {+2, +2, +1, +1, -2, -2, -1, -1};
inline constexpr int springer_dy[8] = {-1, +1, -2, +2, -1, +1, -2, +2};
// Ray directions: the bishop's four in generation order, then the rook's four.
inline constexpr int strahl_dx[8] = {+1, +1, -1, -1, 0, +1, 0, -1};
inline constexpr int strahl_dy[8] = {-1, +1, -1, +1, -1, 0, +1, 0};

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

// Square index of (x, y).
constexpr int feld(int x, int y) { return y * 8 + x; }

// True when (x, y) lies on the board.
constexpr bool auf_brett(int x, int y) { return x >= 0 && x <= 7 && y >= 0 && y <= 7; }

// Writes the neighbours of (x, y), led by the square itself when mit_mitte is 1, ended by -1.
// Also used when the engine is compiled, to check the bit-set tables against it.
constexpr void umgebung(int x, int y, int mit_mitte, umgebung_t* umgebung_p) {
    int n = 0;
    if (mit_mitte) (*umgebung_p)[n++] = feld(x, y);
    for (int i = 0; i < 8; i++) {
        const int nx = x + nachbar_dx[i];
        const int ny = y + nachbar_dy[i];
        if (auf_brett(nx, ny)) (*umgebung_p)[n++] = feld(nx, ny);
    }
    (*umgebung_p)[n] = -1;
}
