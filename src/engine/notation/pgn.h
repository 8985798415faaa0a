// SPDX-License-Identifier: GPL-3.0-or-later
// Games of this variant as PGN, the text chess programs exchange games in: one game type,
// read with every move checked against the rules and written in PGN's export form.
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

// A game: its tags, its start position and who moves first there, its moves, where they
// lead, and its result.
struct pgn_spiel_t {
    std::vector<std::pair<std::string, std::string>> tags;  // in the file's order
    brett_t start{};
    farbname_t am_zug = weiss;  // who moves first
    int erste_nummer = 1;       // the number of the first move
    std::vector<pgn_zug_t> zuege;
    brett_t ende{};        // the position after the last move
    std::string ergebnis;  // "1-0", "0-1", "1/2-1/2" or "*"
};

// The variant's name, as its Variant tag gives it.
inline constexpr std::string_view pgn_variante = "Glimmerwick";

// A result as PGN writes it: "1-0" when sieger is weiss, "0-1" for schwarz, else "1/2-1/2".
const char* pgn_ergebnis(int sieger);

// The value of a tag of the game, or null.
const std::string* pgn_tag(const pgn_spiel_t& partie, std::string_view name);

// A game's start: the seven tags every game has (the names of the players, the date as
// "YYYY.MM.DD" and the result), the variant, and SetUp and FEN unless the game starts in the
// standard position with white to move at move 1; seite to move at move nummer; no moves
// yet.
pgn_spiel_t pgn_spiel_neu(const brett_t& start, farbname_t seite, const std::string& weiss_name,
                          const std::string& schwarz_name, const std::string& datum,
                          const std::string& ergebnis, int nummer = 1);

// The number of the game's next move: black's keeps the number of white's before it.
int pgn_naechste_nummer(const pgn_spiel_t& partie);

// Appends a move of the side to move to the game, with its number; false when the record is
// full. The move must be one the rules allow there.
bool pgn_zug_anhaengen(pgn_spiel_t* partie, const zug_t& zug);

// The game in PGN's export form: the tags in their order, a blank line, the moves in SAN with
// their numbers, lines shorter than 80 characters, the result, a blank line.
std::string pgn_schreiben(const pgn_spiel_t& partie);

// No game has more moves (of either side) than the game's record holds.
constexpr int pgn_zuege_max = history_laenge - 1;

// Where PGN text comes from: a text in memory, or a file read a piece at a time, so that a
// file of any size takes the memory of one game. nachlesen fills up to n bytes and returns
// how many it put there, 0 at the file's end, -1 with errno set when it cannot read.
struct pgn_quelle_t {
    std::string_view text;  // in memory: all of it; from a file: the piece at hand
    std::function<long(char* puffer, size_t n)> nachlesen;  // a file's reader, or empty
    std::string puffer;                                     // the piece read last from the file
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
