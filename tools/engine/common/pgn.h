// SPDX-License-Identifier: GPL-3.0-or-later
// Reading games of this variant from PGN text, every move checked against its rules.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/types.h"

struct pgn_zug_t {
    int nummer;        // the move number
    farbname_t seite;  // who made it
    zug_t zug;
    brett_t danach;    // the position after it
};

struct pgn_spiel_t {
    std::vector<std::pair<std::string, std::string>> tags;  // in the file's order
    brett_t start{};
    farbname_t am_zug = weiss;  // who moves first
    std::vector<pgn_zug_t> zuege;
    std::string ergebnis;  // "1-0", "0-1", "1/2-1/2" or "*"
};

// Reads the games of a PGN text, the first `bis` of them (all when bis is 0), into *spiele.
// The tags must be ones PGN defines (the seven, Variant, SetUp and FEN and the standard's
// others); a Variant other than Glimmerwick, a move this variant does not allow there, a
// move number out of turn, a result that differs from the Result tag, text cut off before a
// game's result and bytes no text holds are refused. Returns an empty string on success,
// else one line that names the game, the move or the line.
std::string pgn_lesen(std::string_view text, int bis, std::vector<pgn_spiel_t>* spiele);
