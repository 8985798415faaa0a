// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys.h"

#include <cstdlib>

#include "commands.h"
#include "engine/board.h"
#include "events.h"
#include "gfx/pump.h"
#include "gui/board_view.h"
#include "gui/button_rows.h"
#include "gui/flip.h"
#include "gui/geometry.h"
#include "gui/key_cursor.h"
#include "gui/pictures.h"
#include "gui/ui_state.h"
#include "hit_test.h"
#include "moves_input.h"
#include "sound/sound.h"

namespace {

// The keys held down, for telling SDL's repeats of a held key from new presses.
bool gehalten[SDLK_LAST] = {};

bool ist_pfeil(SDLKey key) {
    switch (key) {
        case SDLK_UP:
        case SDLK_DOWN:
        case SDLK_LEFT:
        case SDLK_RIGHT:
        case SDLK_KP8:
        case SDLK_KP2:
        case SDLK_KP4:
        case SDLK_KP6:
            return true;
        default:
            return false;
    }
}

// The present panel's button that a letter presses, or null.
const knopf_t* knopf_der_taste(SDLKey key, SDLMod mod) {
    if (mod & (KMOD_CTRL | KMOD_ALT | KMOD_META)) return nullptr;
    for (const knopf_t& k : panel_knoepfe) {
        if (k.spiel == spiel && k.taste == key) return &k;
    }
    return nullptr;
}

// Only a game's cursor goes onto the board, where presses mean something.
void cursor_fits_mode() {
    if (!spiel && key_cursor_slot == 0) key_cursor_slot = start_slot;
    if (key_cursor_slot != 0 && key_cursor_slot < erster_slot(spiel))
        key_cursor_slot = erster_slot(spiel);
}

// The button whose middle is nearest to the middle of screen row y.
int slot_beside(int y) {
    const int mitte = brett_rand + y * SH() + SH() / 2;
    int beste = erster_slot(spiel);
    for (int j = erster_slot(spiel) + 1; j <= letzter_slot(spiel); j++) {
        const int d = std::abs(reihe_oben(j) + button->h / 2 - mitte);
        if (d < std::abs(reihe_oben(beste) + button->h / 2 - mitte)) beste = j;
    }
    return beste;
}

// The arrows move the cursor on the screen: over a turned board, the other way on the board.
void move_cursor(int dx, int dy) {
    if (key_cursor_slot == 0) {
        const int sx = bild_spalte(key_cursor_x), sy = bild_reihe(key_cursor_y);
        if (dx > 0 && sx == 7) {
            key_cursor_slot = slot_beside(sy);
            return;
        }
        if (auf_brett(sx + dx, sy + dy)) {
            key_cursor_x = bild_spalte(sx + dx);
            key_cursor_y = bild_reihe(sy + dy);
        }
        return;
    }
    if (dx < 0 && spiel) {
        key_cursor_slot = 0;  // back to the square it left the board from
    } else if (dy != 0 && key_cursor_slot + dy >= erster_slot(spiel) &&
               key_cursor_slot + dy <= letzter_slot(spiel)) {
        key_cursor_slot += dy;
    }
}

// A press where the cursor is, given to the pointer's own press: the middle of its square or
// of its button.
void press_at_cursor(int left) {
    const SDL_Rect r =
        key_cursor_slot == 0 ? feld_rect(key_cursor_x, key_cursor_y) : knopf_rect(key_cursor_slot);
    zeiger_druck(r.x + r.w / 2, r.y + r.h / 2, left);
}

}  // namespace

void taste(SDLKey key, SDLMod mod) {
    if (key < 0 || key >= SDLK_LAST) return;
    const bool wiederholt = gehalten[key];
    gehalten[key] = true;
    if (wiederholt && !ist_pfeil(key)) return;  // only the arrows repeat while held
    if (key == SDLK_F11) {
        ask_full_screen_switch();
        return;
    }
    if (SDL_EventState(SDL_MOUSEBUTTONDOWN, SDL_QUERY) != SDL_ENABLE) return;  // as the pointer
    if (moves_page_taste(key, mod)) return;
    // A letter presses its button; with Shift, as the right button, where that acts.
    if (const knopf_t* knopf = knopf_der_taste(key, mod)) {
        const SDL_Rect r = knopf_rect(knopf->slot);
        zeiger_druck(r.x + r.w / 2, r.y + r.h / 2, !(knopf->rechts && (mod & KMOD_SHIFT)));
        return;
    }
    int dx = 0, dy = 0, press = -1;
    switch (key) {
        case SDLK_UP:
        case SDLK_KP8:
            dy = -1;
            break;
        case SDLK_DOWN:
        case SDLK_KP2:
            dy = 1;
            break;
        case SDLK_LEFT:
        case SDLK_KP4:
            dx = -1;
            break;
        case SDLK_RIGHT:
        case SDLK_KP6:
            dx = 1;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            press = 1;
            break;
        case SDLK_BACKSPACE:
            press = 0;
            break;
        case SDLK_ESCAPE:
            break;
        case SDLK_n:  // noise: mutes and unmutes, and leaves the cursor as it is
            sound_toggle_mute();
            return;
        default:
            return;
    }
    const bool was_shown = key_cursor_shown;
    key_cursor_shown = 1;
    cursor_fits_mode();
    if (key == SDLK_ESCAPE) {
        key_cursor_slot = letzter_slot(spiel);  // "main menu" in a game, "exit" in the menu
    } else if (was_shown && press >= 0) {
        press_at_cursor(press);
        return;
    } else if (was_shown) {
        move_cursor(dx, dy);
    }
    brett_anzeigen(1, 1);
}

void taste_los(SDLKey key) {
    if (key >= 0 && key < SDLK_LAST) gehalten[key] = false;
}

void tasten_los() {
    for (bool& g : gehalten) g = false;
}

void cursor_dorthin(int x, int y) {
    int spalte = 0, reihe = 0;
    if (im_brettbereich(x, y)) {
        if (!spiel || !feld_unter(x, y, &spalte, &reihe)) return;
        key_cursor_slot = 0;
        key_cursor_x = spalte;
        key_cursor_y = reihe;
        return;
    }
    if (const knopf_t* k = knopf_unter(x, y)) key_cursor_slot = k->slot;
}
