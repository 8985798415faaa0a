// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_state.h"

#include "engine/board.h"
#include "engine/message.h"

// Holds the interface's shared state and resets it in steps that build on each other.
// ui_zuruecksetzen sets spiel, init_selected reads it together with the board, and init_key_cursor
// copies the resulting selection, so they must run in that order.
int selected = 0;
int select_x = 0, select_y = 0;
int select_old_x = 0, select_old_y = 0;
int fertig = 0;
zug_t* zug_p = nullptr;
int end_game = 0;
int letzter_zug_mensch = 0;
int tip = 0;
int tip_calculated = 0;
zug_t tip_zug{0, 0, 0, 0};
zug_lesbar_t show_tip{};
int rules = 0;
int random_position = 0;
int active_button = -1;
int allow_timer = 1;
int mensch_farbe = 1;
int key_cursor_shown = 0;
int key_cursor_x = 0, key_cursor_y = 0;
int key_cursor_slot = 0;
int merke_computer = 0, merke_mensch = 0, merke_mensch_farbe = 0, merke_tiefe = 0;
int merke_random_position = 0;

void ui_zuruecksetzen(int spiel_modus, bool meldung_behalten) {
    spiel = spiel_modus;
    rules = 0;
    end_game = 0;
    tip = 0;
    tip_calculated = 0;
    show_tip[0] = '\0';
    if (!meldung_behalten) message[0] = '\0';
    allow_timer = 1;
}

void init_selected() {
    // Square (0, 0) remains selected when the search below finds no king.
    select_x = 0;
    select_y = 0;
    selected = spiel ? 1 : 0;
    for (int x = 0; x < 8; x++) {
        for (int y = 0; y < 8; y++) {
            // Multiplying by the side's sign makes its own king 6: for mensch -1, a black king
            // gives -6 * -1.
            if (brett[y * 8 + x] * mensch == 6) {
                select_x = x;
                select_y = y;
                return;
            }
        }
    }
}

void init_key_cursor() {
    key_cursor_x = select_x;
    key_cursor_y = select_y;
    key_cursor_slot = spiel ? 0 : start_slot;
}
