// SPDX-License-Identifier: GPL-3.0-or-later
// Standard algebraic notation (SAN), the move text of PGN files, for this variant's moves:
// "e4", "Nbd7", "Qxf7#", "e8=Q", "O-O". Worked out with the game's own move generator.
#pragma once

#include <array>
#include <string_view>

#include "engine/types.h"

// Room for the longest SAN this game writes ("Qa1xb2#", "O-O-O+") and its end.
using san_t = std::array<char, 12>;

// Writes the SAN of the move that seite makes on the position before it: the piece letter
// (none for a pawn), the origin's file, rank or both when another piece of the same kind
// could go there too, "x" for a capture (a pawn's capture leads with its file), the target,
// "=Q" for a pawn's quiet step onto the last rank, "O-O" and "O-O-O" for castling; then "#"
// when the other king is gone, "+" when it can now be blown up by one capture.
void san_schreiben(const zug_t* zug, farbname_t seite, const brett_t* brett_p, san_t* san);

// What reading a SAN gave.
enum class san_lesen_t {
    gefunden,       // *zug is the move
    unlesbar,       // not written like a move at all
    nicht_erlaubt,  // no move of seite in this position fits it
    mehrdeutig,     // more than one move fits it
    zeichen_falsch  // one move fits, but its "x" or "=Q" says otherwise
};

// Reads a SAN of a move of seite on the position. The marks "+", "#", "!" and "?" at the end
// are not checked; castling may be written with zeros; more origin than needed is accepted.
san_lesen_t san_lesen(std::string_view text, farbname_t seite, const brett_t* brett_p, zug_t* zug);
