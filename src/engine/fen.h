// SPDX-License-Identifier: GPL-3.0-or-later
// Positions written as FEN: the piece placement (rank 8 first) and the whole line.
#pragma once

#include <array>

#include "types.h"

// Room for the longest FEN line of this game and its end.
using fen_text_t = std::array<char, 96>;

// The placement field: uppercase white PNBRQK, lowercase black, digits for empty runs.
void fen_platzierung(const brett_t* brett_p, fen_text_t* text);

// A whole FEN line with seite to move. The position has no memory, so the castling field
// names what the board allows (king and rook on their start squares), there is never an en
// passant square, and the counters are "0 1".
void fen_zeile(const brett_t* brett_p, farbname_t seite, fen_text_t* text);
