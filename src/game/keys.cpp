// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys.h"

#include <cstdlib>

#include "commands.h"
#include "engine/board.h"
#include "events.h"
#include "gui/board_view.h"
#include "gui/geometry.h"
#include "gui/key_cursor.h"
#include "gui/pictures.h"
#include "gui/ui_state.h"
#include "sound/sound.h"

namespace {

// Only a game's cursor goes onto the board, where presses mean something.
void cursor_fits_mode() {
    if (!spiel && key_cursor_slot == 0) key_cursor_slot = start_slot;
    if (key_cursor_slot != 0 && key_cursor_slot < first_slot(spiel)) key_cursor_slot = first_slot(spiel);
}

// The button whose middle is nearest to the middle of board row y.
int slot_beside(int y) {
    const int mitte = brett_rand + y * SH() + SH() / 2;
    int beste = first_slot(spiel);
    for (int j = first_slot(spiel) + 1; j <= last_slot; j++) {
        const int d = std::abs(reihe_oben(j) + button->h / 2 - mitte);
        if (d < std::abs(reihe_oben(beste) + button->h / 2 - mitte)) beste = j;
    }
    return beste;
}

void move_cursor(int dx, int dy) {
    if (key_cursor_slot == 0) {
        if (dx > 0 && key_cursor_x == 7) {
            key_cursor_slot = slot_beside(key_cursor_y);
            return;
        }
        if (auf_brett(key_cursor_x + dx, key_cursor_y + dy)) {
            key_cursor_x += dx;
            key_cursor_y += dy;
        }
        return;
    }
    if (dx < 0 && spiel) {
        key_cursor_slot = 0;  // back to the square it left the board from
    } else if (dy != 0 && key_cursor_slot + dy >= first_slot(spiel) && key_cursor_slot + dy <= last_slot) {
        key_cursor_slot += dy;
    }
}

// A press where the cursor is, given to the pointer's own press: the middle of its square or
// of its button.
void press_at_cursor(int left) {
    const SDL_Rect r = key_cursor_slot == 0 ? feld_rect(key_cursor_x, key_cursor_y)
                                            : key_cursor_button_rect(key_cursor_slot);
    zeiger_druck(r.x + r.w / 2, r.y + r.h / 2, left);
}

}  // namespace

void taste(SDLKey key) {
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
        if (spiel) {
            button_main_menu();
            return;
        }
        key_cursor_slot = exit_slot;
    } else if (was_shown && press >= 0) {
        press_at_cursor(press);
        return;
    } else if (was_shown) {
        move_cursor(dx, dy);
    }
    brett_anzeigen(1, 1);
}
