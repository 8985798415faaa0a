// SPDX-License-Identifier: GPL-3.0-or-later
// The shared types of the game: colours, boards, moves, the game record.
#pragma once

#include <array>

// A colour. The other colour of k is -k; a piece code p belongs to k when p * k > 0.
enum farbname_t : int { schwarz = -1, weiss = 1 };

// The opponent of a colour, still a colour.
constexpr farbname_t operator-(farbname_t k) {
    return static_cast<farbname_t>(-static_cast<int>(k));
}

// Piece magnitudes; white pieces are positive, black negative, 0 is an empty square.
enum figur_t : int {
    leer = 0,
    bauer_code = 1,
    laeufer_code = 2,
    springer_code = 3,
    turm_code = 4,
    dame_code = 5,
    koenig_code = 6
};

// A board: square (x, y) is element y * 8 + x, row 0 at the top (black's back rank).
using brett_t = std::array<int, 64>;

// A move; von_x == -1 marks "no move" and ends arrays of moves.
struct zug_t {
    int von_x;
    int von_y;
    int nach_x;
    int nach_y;
    friend bool operator==(const zug_t&, const zug_t&) = default;
};

// A move in notation (always 8 characters) or a short message.
using zug_lesbar_t = std::array<char, 30>;

// One entry of the game record.
struct history_t {
    int von_x;
    int von_y;
    int nach_x;
    int nach_y;
    zug_lesbar_t zuglesbar;
    int punkte;
};

// A list of square indices ended by -1: a neighbour row of the table.
using umgebung_t = std::array<int, 10>;

// Quiet or capture targets of one piece, ended by -1 (at most 27 + 1 are used).
using feldliste_t = std::array<int, 65>;

// The expected line of play: up to 8 moves, ended by von_x == -1.
constexpr int linie_laenge = 9;
using linie_t = std::array<zug_t, linie_laenge>;

// Number of entries of the game record: at most 511 moves and the end mark.
constexpr int history_laenge = 512;

// The most moves one side can have in a position of this game. A side never has more than
// 16 pieces (none is ever added: a promotion replaces its pawn), one of them the king.
// A queen has at most 27 targets, quiet and captures together (each of its rays ends at the
// first occupied square, and the longest rays from any square add up to 27); every other
// piece has fewer, except that the king has 8 steps and 2 castling targets. So 15 * 27 + 10.
constexpr int zug_max_anzahl = 15 * 27 + 10;

// Pieces one side can have on the board.
constexpr int figuren_max_anzahl = 16;
