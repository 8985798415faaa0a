// SPDX-License-Identifier: GPL-3.0-or-later
// Finished games saved as PGN, the text that chess programs exchange games in.
#pragma once

#include <string>

#include "engine/notation/pgn.h"
#include "engine/types.h"

// The file every finished game is appended to (--pgn FILE), or null.
extern const char* pgn_datei;

// The number of the present game's first move (a start position may give another than 1).
extern int pgn_erste_nummer;

// Notes the day a game starts on, for its Date tag.
void pgn_spielbeginn();

// That day as "YYYY.MM.DD", and setting it for a game opened again.
const char* pgn_datum();
void pgn_datum_setzen(const std::string& datum);

// The record's game from start, with am_zug moving first: the seven tags (the computer named
// with its difficulty), the variant, the start position when it is not the standard one,
// the moves and the result ("1-0", "0-1", "1/2-1/2" or "*").
pgn_spiel_t pgn_record_spiel(const brett_t& start, farbname_t am_zug, int mensch_farbe,
                             int suchtiefe, const std::string& ergebnis, const char* datum);

// The same as PGN text, white moving first (or the side the game started with, farbe, and
// its first number). sieger is weiss, schwarz, or 0 for a draw; datum is "YYYY.MM.DD".
std::string pgn_text(const brett_t& start, int mensch_farbe, int suchtiefe, int sieger,
                     const char* datum);

// Appends text to the file, a regular file only (created when missing), on a line of its
// own. When that fails, one line goes to standard error, the file keeps exactly what it held
// before, and the result is false.
bool pgn_anhaengen(const char* datei, const std::string& text);

// Appends the game that just ended (the record from merke_brett) to pgn_datei, if given.
void pgn_speichern(int sieger, int mensch_farbe, int suchtiefe);

// Whether pgn_datei ends with the game that just ended, as pgn_speichern would append it:
// it was saved already.
bool pgn_gespeichert(int sieger, int mensch_farbe, int suchtiefe);
