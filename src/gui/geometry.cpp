// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry.h"

#include "flip.h"
#include "pictures.h"

int SW() {
    // 0 while the picture is not loaded, which makes the square rectangles empty.
    return black ? black->w : 0;
}
int SH() {
    return black ? black->h : 0;
}

SDL_Rect knopf_rect(int j) {
    SDL_Rect r;
    r.x = static_cast<Sint16>(panel_x);
    r.y = static_cast<Sint16>(reihe_oben(j));
    r.w = static_cast<Uint16>(button ? button->w : 0);
    r.h = static_cast<Uint16>(button ? button->h : 0);
    return r;
}

SDL_Rect feld_rect(int x, int y) {
    SDL_Rect r;
    // On a turned board with squares of 25, square (0, 7) lands in column 7, row 0, at (190, 15).
    r.x = static_cast<Sint16>(brett_rand + bild_spalte(x) * SW());
    r.y = static_cast<Sint16>(brett_rand + bild_reihe(y) * SH());
    r.w = static_cast<Uint16>(SW());
    r.h = static_cast<Uint16>(SH());
    return r;
}
