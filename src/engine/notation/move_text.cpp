// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/notation/move_text.h"

#include <cstdio>

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/check.h"
#include "engine/notation/letters.h"

// Turns a move into fixed-width text. The piece and the capture mark are read from the board
// before the move; the move is then played on a copy, so that the check marks describe the
// position it leaves and the caller's board stays as it was.
void zuglesbar_func(const zug_t* zug_p, farbname_t seite, const brett_t* brett_p,
                    zug_lesbar_t* zuglesbar) {
    // A von_x of -1 stands for no move and gives an empty text.
    if (zug_p->von_x == -1) {
        (*zuglesbar)[0] = '\0';
        return;
    }
    brett_t brett_copy = *brett_p;
    const int code = brett_copy[feld(zug_p->von_x, zug_p->von_y)];
    const char bild_c = figur_buchstaben[code < 0 ? -code : code];
    const char zugart = brett_copy[feld(zug_p->nach_x, zug_p->nach_y)] != 0 ? '*' : '-';
    anwenden(&brett_copy, zug_p);
    zug_t dummy_zug{};
    const int r = im_schach(-seite, &brett_copy, &dummy_zug);
    // A result of -1 sets both plus signs, 1 only the first.
    const char schach = (r == 1 || r == -1) ? '+' : ' ';
    const char schachmatt = r == -1 ? '+' : ' ';
    std::snprintf(zuglesbar->data(), zuglesbar->size(), "%c%c%i%c%c%i%c%c", bild_c,
                  'a' + zug_p->von_x, 8 - zug_p->von_y, zugart, 'a' + zug_p->nach_x,
                  8 - zug_p->nach_y, schach, schachmatt);
}
