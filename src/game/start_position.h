// SPDX-License-Identifier: GPL-3.0-or-later
// The position "start" plays from: the standard one (or its shuffle), or one given as FEN.
#pragma once

#include <string>

#include "engine/types.h"

// Whether a start position was given (--fen), and which.
extern int fen_gegeben;

// Whether the game can play from this position: a king of each side and no pawn on the
// first or last rank. An empty string when it can, else one line naming what is wrong. Every
// position the game opens is checked so: --fen's, and a game's start read from PGN.
std::string stellung_pruefen(const brett_t& stellung);

// Reads a start position: a whole FEN line, or its placement field with white to move. It
// must be one this game can play: a king of each side, one each, and no pawn on the first
// or last rank. An empty string on success, else one line naming what is wrong.
std::string fen_start_lesen(const char* text);

// Makes the given position the one the menu shows and "start" plays from, with its side to
// move and move number.
void fen_start_einsetzen();
