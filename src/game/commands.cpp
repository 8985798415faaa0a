// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/computer.h"
#include "engine/message.h"
#include "engine/movegen.h"
#include "engine/notation/move_text.h"
#include "font/font.h"
#include "gfx/blit.h"
#include "gfx/fade.h"
#include "gfx/video.h"
#include "gui/board_view.h"
#include "gui/button_rows.h"
#include "gui/flip.h"
#include "gui/geometry.h"
#include "gui/gui.h"
#include "gui/pictures.h"
#include "gui/ui_state.h"
#include "hit_test.h"
#include "kept_game.h"
#include "kept_settings.h"
#include "record.h"
#include "sound/sound.h"
#include "stack.h"
#include "start_position.h"
#include "turn_loop.h"

namespace {

// A desktop's double-click time (GTK's and most others' default).
constexpr Uint32 doppelklick_ms = 400;
bool gewechselt = false;  // the panel has been switched, at gewechselt_ms (SDL_GetTicks)
Uint32 gewechselt_ms = 0;

void panel_wechsel_merken() {
    gewechselt = true;
    gewechselt_ms = SDL_GetTicks();
}

// The snapshot of the game's start brought back.
void schnappschuss_zurueck() {
    computer = static_cast<farbname_t>(merke_computer);
    mensch = static_cast<farbname_t>(merke_mensch);
    mensch_farbe = merke_mensch_farbe;
    tiefe = merke_tiefe;
    random_position = merke_random_position;
}

// The hint's search depth for a difficulty: two deeper, at least 4, at most 7.
int hint_tiefe(int schwierigkeit) {
    // Difficulty 0 gives 2 and is raised to 4, 3 gives 5, and 6 gives 8, which is cut to 7.
    int d = schwierigkeit + 2;
    if (d < 4) d = 4;
    if (d > tiefe_max) d = tiefe_max;
    return d;
}

// The standard back ranks, leaving everything else on the board as it is.
void grundreihen_setzen() {
    for (int x = 0; x < 8; x++) {
        // Squares are numbered y * 8 + x, so 0 to 7 is one back rank and 56 to 63 the other.
        brett[x] = brett_start[x];
        brett[56 + x] = brett_start[56 + x];
    }
}

// Shuffles one back rank with 100 random swaps.
void reihe_mischen(int erstes_feld) {
    for (int i = 0; i < 100; i++) {
        const int a = rowrandom();
        const int b = rowrandom();
        // Swapping only reorders the rank, so it keeps the same pieces; a equal to b changes
        // nothing.
        std::swap(brett[erstes_feld + a], brett[erstes_feld + b]);
    }
}

// A new game from the board as it is, the interface reset: an empty record, the human's
// king selected, the start's side to move (white, unless --fen or an opened game's start gave
// black). No press may reach a search of the computer's first move, so the pointer is off
// until the human's wait switches it on.
[[noreturn]] void neues_spiel() {
    history[0].von_x = -1;
    init_selected();
    brett_anzeigen(1, 1);
    zeiger_schalten(0);
    sub_main(farbe, tiefe, &brett);
}

}  // namespace

bool panel_eben_gewechselt() {
    return gewechselt && SDL_GetTicks() - gewechselt_ms < doppelklick_ms;
}

void spiel_oeffnen(farbname_t am_zug) {
    ui_zuruecksetzen(1, true);  // the message line keeps what the start says (merk_meldung)
    init_selected();
    brett_anzeigen(1, 1);
    zeiger_schalten(0);
    sub_main(am_zug, tiefe, &brett);
}

// Scales a 31-bit rand() down to its top three bits: 268435456 gives 1, and 2147483647 gives 7.
// The product needs long long, as it would overflow a 32-bit int.
int rowrandom() {
    return static_cast<int>((static_cast<long long>(std::rand()) * 8) >> 31);
}

void menu(int x, int y, int left) {
    const knopf_t* k = knopf_unter(x, y);
    // Only the difficulty takes the right button (to lower it).
    if (k == nullptr || !(left || k->rechts)) return;
    // Heard before the command, which may start a game and not return.
    sound_play(klang_t::press);
    k->befehl(left);
}

// Expects x and y from 0 to 7 and does not check them; zeiger_druck drops presses that hit no
// square. Pressing another piece of one's own moves the selection there, and a target that is not
// legal leaves the selection standing.
void mouse_click(int x, int y) {
    if (brett[y * 8 + x] * mensch > 0) {
        selected = 1;
        select_x = x;
        select_y = y;
        return;
    }
    if (selected && legal(select_x, select_y, x, y, &brett)) {
        // The move is only handed over, through zug_p and fertig; the board is not changed here.
        selected = 0;
        *zug_p = {select_x, select_y, x, y};
        fertig = 1;
    }
}

void button_color() {
    farben_tauschen();
    rules = 0;
    einstellungen_merken();
    brett_anzeigen(1, 1);
}

void button_difficulty(int left) {
    tiefe += left ? 1 : -1;
    // The difficulty runs in a ring from 0 to 6: one up from 6 gives 0, one down from 0 gives 6.
    if (tiefe > 6) tiefe = 0;
    if (tiefe < 0) tiefe = 6;
    rules = 0;
    einstellungen_merken();
    brett_anzeigen(1, 1);
}

void button_random_position() {
    rules = 0;
    // A given start position is played as it is.
    if (fen_gegeben) {
        brett_anzeigen(1, 1);
        return;
    }
    if (random_position) {
        random_position = 0;
        grundreihen_setzen();
    } else {
        random_position = 1;
        reihe_mischen(0);
        reihe_mischen(56);
    }
    typ_gewaehlt();
    einstellungen_merken();
    brett_anzeigen(1, 1);
}

void button_rules() {
    rules = !rules;
    brett_anzeigen(1, 1);
}

void button_start_game() {
    if (!raum_fuer_ein_spiel()) return;
    ui_zuruecksetzen(1);
    merke_brett = brett;
    merke_computer = computer;
    merke_mensch = mensch;
    merke_mensch_farbe = mensch_farbe;
    merke_tiefe = tiefe;
    merke_random_position = random_position;
    panel_wechsel_merken();
    neues_spiel();
}

void button_exit() {
    ui_zuruecksetzen(0);
    allow_timer = 0;
    brett_anzeigen(1, 1);
    CopySurface(Screen, FadeBuffer);
    Blit(0, 0, brett_hintergrund());  // the bare board, turned as it was seen
    BlitToBB(0, 0, Screen);
    CopySurface(FadeBuffer, Screen);
    FadeScreen(2);
    allow_timer = 1;
    std::exit(0);
}

void button_tip() {
    if (end_game) return;
    zeiger_schalten(0);
    tip = 1;
    // The search runs once per position; further presses show the kept tip_zug again until
    // tip_calculated is cleared.
    if (!tip_calculated) {
        tip_calculated = 1;
        // A von_x of -1 stands for no move; if the search leaves it so, the marker is not moved
        // below.
        zug_t zug{-1, 0, 0, 0};
        int punkte_egal = 0;
        computer_zug(static_cast<farbname_t>(mensch_farbe), hint_tiefe(tiefe), &brett, &zug,
                     &punkte_egal, 0);
        zuglesbar_func(&zug, static_cast<farbname_t>(mensch_farbe), &brett, &show_tip);
        allow_timer = 0;
        PutString(Screen, panel_wert_x, reihe_text_y(2), show_tip.data());
        allow_timer = 1;
        tip_zug = zug;
    }
    if (tip_zug.von_x != -1) {
        // Show the hinted move by moving the marker: from, to, from, to, from.
        selected = 1;
        // Even steps show the from square, odd ones the target, with four pauses of 350 ms. Ending
        // on the from square leaves the hinted piece selected, so a press on the target enters the
        // move.
        for (int i = 0; i < 5; i++) {
            select_x = i % 2 == 0 ? tip_zug.von_x : tip_zug.nach_x;
            select_y = i % 2 == 0 ? tip_zug.von_y : tip_zug.nach_y;
            brett_anzeigen(1, 1);
            if (i < 4) warten_ms(350);
        }
    }
    zeiger_schalten(1);
}

void button_back() {
    if (!raum_fuer_ein_spiel()) return;
    zeiger_schalten(0);
    const int n = history_anzahl();
    const int e = end_game && letzter_zug_mensch ? 1 : 0;
    if (!((e == 0 && n > 1) || (e == 1 && n > 2))) {
        zeiger_schalten(1);
        return;
    }
    for (int i = n - (e ? 3 : 2); i < n; i++) history[i].von_x = -1;
    ui_zuruecksetzen(1);
    allow_timer = 0;
    brett_anzeigen(1, 1);
    CopySurface(Screen, FadeBuffer);
    Blit(0, 0, board);
    brett = merke_brett;
    for (int i = 0; history[i].von_x != -1; i++) {
        const zug_t zug{history[i].von_x, history[i].von_y, history[i].nach_x, history[i].nach_y};
        anwenden(&brett, &zug);
    }
    init_selected();
    brett_anzeigen(0, 1);
    BlitToBB(0, 0, Screen);
    CopySurface(FadeBuffer, Screen);
    FadeScreen(2);
    allow_timer = 1;
    sub_main(static_cast<farbname_t>(mensch_farbe), tiefe, &brett);
}

void button_change_color() {
    if (end_game) return;
    zeiger_schalten(0);
    seite_wechseln();
    std::snprintf(message.data(), message.size(), "you are %s now", string_farbname(mensch));
    brett_anzeigen(1, 1);
    warten_ms(1000);
    message[0] = '\0';
    brett_anzeigen(1, 1);
    zeiger_schalten(1);
}

void button_restart_game() {
    if (!raum_fuer_ein_spiel()) return;
    ui_zuruecksetzen(1);
    brett = merke_brett;
    schnappschuss_zurueck();
    neues_spiel();
}

void button_main_menu() {
    panel_wechsel_merken();
    ui_zuruecksetzen(0);
    spiel_vergessen();
    brett = merke_brett;
    schnappschuss_zurueck();
    init_selected();
    init_key_cursor();
    brett_anzeigen(1, 1);
}
