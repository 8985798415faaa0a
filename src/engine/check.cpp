// SPDX-License-Identifier: GPL-3.0-or-later
#include "check.h"

#include <cstdlib>

#include "board.h"
#include "movegen.h"

// Locates both kings in one pass, then goes through the captures of the enemy pieces and stops at
// the first whose blast reaches seite's king but spares the capturer's own. *zug_p is written only
// with a result of 1; otherwise the caller finds its old content there.
int im_schach(farbname_t seite, const brett_t* brett_p, zug_t* zug_p) {
    const brett_t& b = *brett_p;
    int koenig_x = -1, koenig_y = -1;
    int fremder_koenig_x = -1, fremder_koenig_y = -1;
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 8; x++) {
            if (b[feld(x, y)] == 6 * seite) {
                koenig_x = x;
                koenig_y = y;
            } else if (b[feld(x, y)] == -6 * seite) {
                fremder_koenig_x = x;
                fremder_koenig_y = y;
            }
        }
    }
    if (koenig_x == -1) return -1;

    feldliste_t refz, refs;
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 8; x++) {
            if (b[feld(x, y)] * seite >= 0) continue;
            erlaubte_zuege(x, y, brett_p, &refz, &refs);
            for (int i = 0; refs[i] != -1; i++) {
                const int tx = x_koordinate[refs[i]];
                const int ty = y_koordinate[refs[i]];
                // The blast covers the target and its neighbours: a king on (4, 7) is hit by a
                // capture on (3, 6), but not by one on (2, 7).
                const bool trifft_koenig =
                    std::abs(tx - koenig_x) <= 1 && std::abs(ty - koenig_y) <= 1;
                // Without a king of its own the capturing side has nothing to spare.
                const bool schont_eigenen = fremder_koenig_x == -1 ||
                                            std::abs(tx - fremder_koenig_x) > 1 ||
                                            std::abs(ty - fremder_koenig_y) > 1;
                if (trifft_koenig && schont_eigenen) {
                    *zug_p = {x, y, tx, ty};
                    return 1;
                }
            }
        }
    }
    return 0;
}
