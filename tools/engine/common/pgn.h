// SPDX-License-Identifier: GPL-3.0-or-later
// Reading games of this variant from PGN text, every move checked against its rules.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/types.h"

struct pgn_zug_t {
    int nummer;        // the move number
    farbname_t seite;  // who made it
    zug_t zug;
};

struct pgn_spiel_t {
    std::vector<std::pair<std::string, std::string>> tags;  // in the file's order
    brett_t start{};
    farbname_t am_zug = weiss;  // who moves first
    std::vector<pgn_zug_t> zuege;
    brett_t ende{};        // the position after the last move
    std::string ergebnis;  // "1-0", "0-1", "1/2-1/2" or "*"
};

// No game has more moves (of either side) than the game's record holds.
constexpr int pgn_zuege_max = history_laenge - 1;

// Where PGN text comes from: a text in memory, or an open file read a piece at a time, so
// that a file of any size takes the memory of one game.
struct pgn_quelle_t {
    std::string_view text;  // in memory: all of it; from a file: the piece at hand
    int fd = -1;            // the file, or -1
    std::string puffer;     // the piece read last from the file
};

// Called with each game read, numbered from 1; false stops the reading there.
using pgn_spiel_fn = std::function<bool(int nr, const pgn_spiel_t&)>;

// Reads the games of a PGN text, the first `bis` of them (all when bis is 0), and hands each
// to fn as soon as it is read and checked. The tags must be ones PGN defines (the seven,
// Variant, SetUp and FEN and the standard's others); a Variant other than Glimmerwick, a
// move this variant does not allow there, a move number out of turn, a game longer than
// pgn_zuege_max moves, a result that differs from the Result tag or from the one the moves
// reach, text cut off before a game's result, a token too long for any game and bytes no
// text holds are refused. Returns an empty string on success, else one line that names the
// game, the move or the line.
std::string pgn_lesen(pgn_quelle_t* quelle, int bis, const pgn_spiel_fn& fn);

// The same over a text in memory, every game kept in *spiele.
std::string pgn_lesen(std::string_view text, int bis, std::vector<pgn_spiel_t>* spiele);
