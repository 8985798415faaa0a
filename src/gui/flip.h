// SPDX-License-Identifier: GPL-3.0-or-later
// --flip: while the human plays black the board is seen from black's side, rank 1 at the
// top and the files from h to a. Everything that puts a square on the screen or reads one
// from it goes through these mappings; the board itself is never turned.
#pragma once

#include <SDL.h>

#include "engine/types.h"

extern int flip;  // --flip was asked for

// Whether the board is turned now: --flip and the human plays black.
bool board_turned();

// The screen column and row (0..7, from the left and from the top) of a board column and
// row, and back: the same mapping both ways.
int bild_spalte(int x);
int bild_reihe(int y);

// A move as the screen shows it: its squares mapped to the screen's columns and rows.
zug_t zug_auf_bild(const zug_t& zug);

// The background the board is drawn on: `board` itself, or while the board is turned a copy
// of it with the rank numbers and the file letters of its margins in the turned order.
SDL_Surface* brett_hintergrund();
