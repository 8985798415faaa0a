// SPDX-License-Identifier: GPL-3.0-or-later
// The game record: appending played moves and printing the record at the end of a game.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "engine/types.h"

// True when the record has no room for another move.
bool history_voll();

// Appends a move with its notation and score. Returns false, changing nothing, when full.
bool history_anhaengen(const zug_t* zug, const zug_lesbar_t* zuglesbar, int punkte);

// The record's numbered lines, one for each move number: " N | white's  | black's".
using history_zeile_t = std::array<char, 48>;
int history_zeilen();
void history_zeile(int k, history_zeile_t* zeile);

// Prints the settings, the two-column move list and the result text. False when the stream
// did not take it all.
bool history_drucken(std::FILE* aus, int mensch_farbe, int suchtiefe, int random_position,
                     const char* end_text);

// The same as text (empty when there is no memory for it).
std::string history_text(int mensch_farbe, int suchtiefe, int random_position,
                         const char* end_text);
