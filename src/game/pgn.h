// SPDX-License-Identifier: GPL-3.0-or-later
// Finished games saved as PGN, the text that chess programs exchange games in.
#pragma once

#include <string>

#include "engine/types.h"

// The file every finished game is appended to (--pgn FILE), or null.
extern const char* pgn_datei;

// Notes the day a game starts on, for its Date tag.
void pgn_spielbeginn();

// A game as PGN: the seven tags (the computer named with its difficulty), the variant, the
// start position when it is not the standard one, the record's moves from start in SAN and
// the result. sieger is weiss, schwarz, or 0 for a draw; datum is "YYYY.MM.DD".
std::string pgn_text(const brett_t& start, int mensch_farbe, int tiefe, int sieger,
                     const char* datum);

// Appends text to the file, a regular file only (created when missing), on a line of its
// own. When that fails, one line goes to standard error, the file keeps exactly what it held
// before, and the result is false.
bool pgn_anhaengen(const char* datei, const std::string& text);

// Appends the game that just ended (the record from merke_brett) to pgn_datei, if given.
void pgn_speichern(int sieger, int mensch_farbe, int tiefe);
