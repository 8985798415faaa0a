// SPDX-License-Identifier: GPL-3.0-or-later
// Positions as FEN, both ways: the piece placement (rank 8 first), the side to move, the
// castling this variant's board allows and the move number.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/types.h"

// Room for the longest FEN line of this game and its end.
using fen_text_t = std::array<char, 96>;

// The placement field: uppercase white PNBRQK, lowercase black, digits for empty runs.
void fen_platzierung(const brett_t* brett_p, fen_text_t* text);

// A whole FEN line with seite to move. The position has no memory, so the castling field
// names what the board allows (king and rook on their start squares), there is never an en
// passant square, and the counters are 0 and the move number.
void fen_zeile(const brett_t* brett_p, farbname_t seite, fen_text_t* text, int zugnummer = 1);

// What a FEN line read gave.
struct fen_stellung_t {
    brett_t brett{};
    farbname_t seite = weiss;    // the side to move: white unless the line names it
    bool seite_gegeben = false;  // whether the line names it
    std::string rochade = "-";   // the castling field as written, "-" when absent
    int zugnummer = 1;           // the sixth field, 1 when absent
};

// Reads "PLACEMENT" or a whole FEN line, six fields at most. A side has at most 16 pieces
// and one king (none only where its king is gone); a second king is let through only with
// koenige_frei (the engine's tests set up boards no game reaches). Returns an empty string
// on success, else a one-line description of the fault.
std::string fen_lesen(std::string_view text, fen_stellung_t* stellung, bool koenige_frei = false);

// The same, keeping the board and the side to move only.
std::string fen_lesen(std::string_view text, brett_t* brett_p, farbname_t* seite_p,
                      bool* seite_gegeben_p, bool koenige_frei = false);

// The placement field of a board.
std::string fen_schreiben(const brett_t* brett_p);
