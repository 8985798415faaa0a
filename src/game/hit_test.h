// SPDX-License-Identifier: GPL-3.0-or-later
// Which panel row or board square lies under a pointer position.
#pragma once

struct knopf_t;

// The present panel's button at (x, y), or null.
const knopf_t* knopf_unter(int x, int y);

// True when (x, y) lies in the board area (left of and above the board's far edges).
bool im_brettbereich(int x, int y);

// The square under (x, y) in the board area; false when it is not a square 0..7.
bool feld_unter(int x, int y, int* spalte, int* reihe);
