// SPDX-License-Identifier: GPL-3.0-or-later
// Screen geometry of the board and the panel, shared by the drawing and the hit-test.
#pragma once

#include <SDL.h>

constexpr int brett_rand = 15;     // the board's top-left square corner is at (15, 15)
constexpr int panel_oben = 65;     // top of the panel: the score's text
constexpr int panel_x = 225;       // left edge of the panel buttons
constexpr int panel_text_x = 235;  // left edge of the panel texts
constexpr int panel_wert_x = 290;  // the value column
constexpr int emblem_x = 235;      // emblem and thinking animation at (235, 0)
constexpr int emblem_y = 0;

// Width and height of one board square: the size of the picture `black`.
int SW();
int SH();

// The screen rectangle of board square (x, y), turned with the board (flip.h).
SDL_Rect feld_rect(int x, int y);

// Top of the button in panel row j (1..6).
constexpr int reihe_oben(int j) {
    return 88 + 25 * (j - 1);
}
// Baseline of the text in panel row j.
constexpr int reihe_text_y(int j) {
    return 90 + 25 * (j - 1);
}

// The button in panel row j: the size of the picture `button`.
SDL_Rect knopf_rect(int j);
