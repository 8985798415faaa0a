// SPDX-License-Identifier: GPL-3.0-or-later
#include "hit_test.h"

#include "engine/board.h"
#include "gui/flip.h"
#include "gui/geometry.h"
#include "gui/pictures.h"

int get_button_nr(int x, int y) {
    const int reihen = spiel ? 5 : 6;
    if (x <= panel_x || x >= panel_x + button->w) return -1;
    const int erste = 63 + 25 * (7 - reihen);
    for (int k = 0; k < reihen; k++) {
        const int oben = erste + 25 * k;
        if (oben < y && y < oben + button->h) return k;
    }
    return reihen;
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
