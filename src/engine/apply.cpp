// SPDX-License-Identifier: GPL-3.0-or-later
#include "apply.h"

#include "board.h"

void anwenden(brett_t* brett_p, const zug_t* zug_p) {
    brett_t& b = *brett_p;
    const int o = feld(zug_p->von_x, zug_p->von_y);
    const int t = feld(zug_p->nach_x, zug_p->nach_y);

    if (b[t] != 0) {
        // A capture: the capturing piece and everything in the blast area of the target die.
        b[o] = 0;
        for (const int* s = umgebung_liste[64 + t].data(); *s != -1; s++) b[*s] = 0;
        return;
    }

    const int p = b[o];
    b[o] = 0;
    b[t] = p;
    if (p == 1 && zug_p->nach_y == 0) {
        b[t] = 5;
    } else if (p == -1 && zug_p->nach_y == 7) {
        b[t] = -5;
    } else if ((p == 6 || p == -6) && zug_p->nach_x - zug_p->von_x == 2) {
        b[t - 1] = b[t + 1];  // castling to the right: the rook jumps over the king
        b[t + 1] = 0;
    } else if ((p == 6 || p == -6) && zug_p->nach_x - zug_p->von_x == -2) {
        b[t + 1] = b[t - 2];  // castling to the left
        b[t - 2] = 0;
    }
}
