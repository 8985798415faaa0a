// SPDX-License-Identifier: GPL-3.0-or-later
#include "moves_input.h"

#include "command_line.h"
#include "engine/board.h"
#include "gui/assist_marks.h"
#include "gui/board_view.h"
#include "gui/geometry.h"
#include "gui/moves_page.h"
#include "gui/pictures.h"
#include "gui/ui_state.h"
#include "hit_test.h"
#include "record.h"

namespace {

int laengste_oben() {
    return moves_page_count > moves_page_rows ? moves_page_count - moves_page_rows : 0;
}

// The page with the record as it stands, the newest line at the bottom.
void zeigen() {
    moves_page_count = history_zeilen();
    for (int k = 0; k < moves_page_count; k++) {
        history_zeile_t z;
        history_zeile(k, &z);
        moves_page_lines[k] = z;
    }
    moves_page_top = laengste_oben();
    moves_page_step = -1;
    moves_page = 1;
}

void schliessen() {
    moves_page = 0;
    moves_page_step = -1;
}

// A game that may be looked back on: it has ended, or it was opened from a PGN file.
bool zurueckblicken() {
    return end_game || load_switch != nullptr;
}

void rollen(int d) {
    moves_page_top += d;
    if (moves_page_top > laengste_oben()) moves_page_top = laengste_oben();
    if (moves_page_top < 0) moves_page_top = 0;
}

// One position back (d -1) or on (d 1); from the lines, back starts at the position before
// the last move and on at the last.
void schreiten(int d) {
    const int n = history_anzahl();
    if (moves_page_step < 0) {
        moves_page_step = d < 0 ? n - 1 : n;
    } else {
        moves_page_step += d;
    }
    if (moves_page_step < 0) moves_page_step = 0;
    if (moves_page_step > n) moves_page_step = n;
}

// The "last" line of a game's panel, where no button is.
bool auf_last(int x, int y) {
    return x > panel_x && x < panel_x + button->w && y > reihe_oben(1) &&
           y < reihe_oben(1) + button->h;
}

}  // namespace

bool moves_page_taste(SDLKey key, SDLMod mod) {
    if (!spiel) return false;
    if (key == SDLK_l && !(mod & (KMOD_CTRL | KMOD_ALT | KMOD_META))) {
        if (moves_page_shown()) {
            schliessen();
        } else {
            zeigen();
        }
        brett_anzeigen(1, 1);
        return true;
    }
    if (!moves_page_shown()) return false;
    int d = 0;
    switch (key) {
        case SDLK_UP:
        case SDLK_KP8:
        case SDLK_LEFT:
        case SDLK_KP4:
            d = -1;
            break;
        case SDLK_DOWN:
        case SDLK_KP2:
        case SDLK_RIGHT:
        case SDLK_KP6:
            d = 1;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
            schliessen();
            brett_anzeigen(1, 1);
            return true;
        default:
            // A button's letter: the board is back, and the button acts. Other keys (N's
            // mute, Shift) leave the page as it is.
            if (key >= SDLK_a && key <= SDLK_z && key != SDLK_n) {
                schliessen();
                brett_anzeigen(1, 1);
            }
            return false;
    }
    const bool quer = key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_KP4 || key == SDLK_KP6;
    if (zurueckblicken() && (quer || moves_page_step >= 0)) {
        schreiten(d);
    } else {
        rollen(d);
    }
    brett_anzeigen(1, 1);
    return true;
}

bool moves_page_druck(int x, int y, int left) {
    if (!spiel) return false;
    if (!moves_page_shown()) {
        if (!assist || !left || !auf_last(x, y)) return false;
        zeigen();
        brett_anzeigen(1, 1);
        return true;
    }
    schliessen();
    brett_anzeigen(1, 1);
    return im_brettbereich(x, y);
}

bool moves_page_rad(int knopf) {
    if (!moves_page_shown() || (knopf != SDL_BUTTON_WHEELUP && knopf != SDL_BUTTON_WHEELDOWN))
        return false;
    if (moves_page_step >= 0) {
        schreiten(knopf == SDL_BUTTON_WHEELUP ? -1 : 1);
    } else {
        rollen(knopf == SDL_BUTTON_WHEELUP ? -1 : 1);
    }
    brett_anzeigen(1, 1);
    return true;
}
