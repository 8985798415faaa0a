// SPDX-License-Identifier: GPL-3.0-or-later
#include "assist_input.h"

#include <SDL.h>

#include "engine/board.h"
#include "gui/assist_view.h"
#include "gui/board_view.h"
#include "hit_test.h"

void assist_zeiger(int x, int y) {
    if (!assist) return;
    int spalte = 0, reihe = 0;
    const int jetzt =
        im_brettbereich(x, y) && feld_unter(x, y, &spalte, &reihe) ? feld(spalte, reihe) : -1;
    assist_hover = jetzt;
    if (!assist_shown()) return;
    // Redrawn when the marks the board should show are not those it shows: the pointer
    // entered or left a capture, or the last redraw came while the marks were off.
    assist_marks_t soll;
    assist_marks_now(&soll);
    if (soll == assist_marks_drawn()) return;
    // As the panel's highlight: no motion piles up redraws meanwhile.
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    brett_anzeigen(1, 1);
    SDL_EventState(SDL_MOUSEMOTION, SDL_ENABLE);
}
