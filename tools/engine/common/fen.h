// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing positions as the piece-placement field of FEN (rank 8 first).
#pragma once

#include <string>
#include <string_view>

#include "engine/types.h"

// Parses "PLACEMENT" or a whole FEN line; the side comes from its second field when given.
// A side has one king, or none where its king is gone and the game is over; a second king
// is refused unless koenige_frei (the engine's tests set up boards no game reaches).
// Returns an empty string on success, else a one-line description of the fault.
std::string fen_lesen(std::string_view text, brett_t* brett_p, farbname_t* seite_p,
                      bool* seite_gegeben_p, bool koenige_frei = false);

// The placement field of a board.
std::string fen_schreiben(const brett_t* brett_p);
