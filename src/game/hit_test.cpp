// SPDX-License-Identifier: GPL-3.0-or-later
#include "hit_test.h"

#include "engine/board.h"
#include "gui/button_rows.h"
#include "gui/flip.h"
#include "gui/geometry.h"
#include "gui/pictures.h"

const knopf_t* knopf_unter(int x, int y) {
    for (const knopf_t& k : panel_knoepfe) {
        if (k.spiel != spiel) continue;
        // Inside the button, its edges not counted.
        const SDL_Rect r = knopf_rect(k.slot);
        if (r.x < x && x < r.x + r.w && r.y < y && y < r.y + r.h) return &k;
    }
    return nullptr;
}

bool im_brettbereich(int x, int y) {
    return x < brett_rand + 8 * SW() && y < brett_rand + 8 * SH();
}

bool feld_unter(int x, int y, int* spalte, int* reihe) {
    if (SW() <= 0 || SH() <= 0) return false;
    // Division truncates toward zero, so the margins count as column 0 and row 0 with
    // squares wider than the margin; anything else outside 0..7 is no square.
    *spalte = (x - brett_rand) / SW();
    *reihe = (y - brett_rand) / SH();
    if (*spalte < 0 || *spalte > 7 || *reihe < 0 || *reihe > 7) return false;
    // The screen's column and row, as the board is seen (it may be turned).
    *spalte = bild_spalte(*spalte);
    *reihe = bild_reihe(*reihe);
    return true;
}
