// SPDX-License-Identifier: GPL-3.0-or-later
#include "events.h"

#include <cstdlib>

#include "assist_input.h"
#include "commands.h"
#include "engine/board.h"
#include "gfx/pump.h"
#include "gfx/video.h"
#include "gfx/x11_window.h"
#include "gui/board_view.h"
#include "gui/button_rows.h"
#include "gui/geometry.h"
#include "gui/panel.h"
#include "gui/pictures.h"
#include "gui/ui_state.h"
#include "hit_test.h"
#include "keys.h"
#include "moves_input.h"
#include "turn_loop.h"

namespace {

void druck(const SDL_MouseButtonEvent& knopf) {
    if (moves_page_rad(knopf.button)) return;
    if (knopf.button != SDL_BUTTON_LEFT && knopf.button != SDL_BUTTON_RIGHT) return;
    int x = 0, y = 0;
    GetPointer(&x, &y);
    // The second press of a double press on "start" or "main menu" would land on what the
    // new panel has there ("restart game", "exit"): it does nothing.
    if (!im_brettbereich(x, y) && panel_eben_gewechselt()) return;
    // The pointer takes over: the key cursor goes until the next key, which shows it here.
    cursor_dorthin(x, y);
    if (key_cursor_shown) {
        key_cursor_shown = 0;
        brett_anzeigen(1, 1);
    }
    zeiger_druck(x, y, knopf.button == SDL_BUTTON_LEFT);
}

// Highlights the button under the pointer; redraws the panel only when the slot changes.
void bewegung() {
    const int vorher = active_button;
    int x = 0, y = 0;
    GetPointer(&x, &y);
    assist_zeiger(x, y);
    const knopf_t* k = knopf_unter(x, y);
    active_button = k ? k->slot : 0;
    if (active_button == vorher) return;
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    allow_timer = 0;
    SDL_Rect r;
    r.x = panel_x;
    r.y = panel_oben;
    r.w = static_cast<Uint16>(Screen->w - panel_x);
    r.h = static_cast<Uint16>(Screen->h - panel_oben);
    SDL_Rect ziel = r;
    SDL_UpperBlit(board, &r, Screen, &ziel);
    allow_timer = 1;
    show_border(spiel, 1);
    SDL_EventState(SDL_MOUSEMOTION, SDL_ENABLE);
}

}  // namespace

void zeiger_druck(int x, int y, int left) {
    if (moves_page_druck(x, y, left)) return;
    const bool brett_bereich = im_brettbereich(x, y);
    if (left) {
        if (!brett_bereich) {
            menu(x, y, 1);
        } else if (spiel) {
            int spalte, reihe;
            if (!feld_unter(x, y, &spalte, &reihe)) return;
            mouse_click(spalte, reihe);
            brett_anzeigen(1, 1);
        }
    } else if (!brett_bereich) {
        menu(x, y, 0);
    }
}

int HandleEvents(const SDL_Event* e) {
    switch (e->type) {
        case SDL_SYSWMEVENT:
            // Nothing else of the window system's is wanted; a window destroyed rather than
            // asked to close (a window manager that dies, a session that ends) ends the game
            // as a close does.
            if (!window_destroyed(e)) return 0;
            [[fallthrough]];
        case SDL_QUIT:
            spiel_sichern();  // a game whose last move is made is a finished game
            std::exit(0);
        case SDL_MOUSEBUTTONDOWN:
            druck(e->button);
            break;
        case SDL_MOUSEMOTION:
            bewegung();
            break;
        case SDL_KEYDOWN:
            taste(e->key.keysym.sym, static_cast<SDLMod>(e->key.keysym.mod));
            break;
        case SDL_KEYUP:
            taste_los(e->key.keysym.sym);
            break;
        case SDL_VIDEORESIZE:
            ask_window_resize(e->resize.w, e->resize.h);
            break;
        case SDL_ACTIVEEVENT:
            // Keys let go elsewhere send nothing here.
            if ((e->active.state & SDL_APPINPUTFOCUS) && !e->active.gain) tasten_los();
            break;
        default:
            break;
    }
    return 1;
}
