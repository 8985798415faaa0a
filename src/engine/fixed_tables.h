// SPDX-License-Identifier: GPL-3.0-or-later
// The board's fixed facts, known when the engine is compiled: the base values, the orders of
// the steps, the squares' numbering and neighbours. The board (board.h) and the bit-set tables
// (bitbrett_tabellen.h) are both made from them.
#pragma once

#include <array>

#include "types.h"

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

// Square index of (x, y).
constexpr int feld(int x, int y) {
    return y * 8 + x;
}

// True when (x, y) lies on the board.
constexpr bool auf_brett(int x, int y) {
    return x >= 0 && x <= 7 && y >= 0 && y <= 7;
}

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
