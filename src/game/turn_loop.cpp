// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn_loop.h"

#include <cstdio>

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/computer.h"
#include "game_end.h"
#include "gui/gui.h"
#include "gui/ui_state.h"
#include "engine/message.h"
#include "engine/notation.h"
#include "pgn.h"
#include "record.h"

namespace {

int ergebnis_sieger = 0;  // the winner of the game that game_over ends, 0 for a draw

}  // namespace

void mensch_zug(brett_t* /*brett_p*/, zug_t* zug_p_new) {
    init_selected();
    init_key_cursor();
    fertig = 0;
    tip_calculated = 0;
    zeiger_schalten(1);
    zug_p = zug_p_new;
    brett_anzeigen(1, 1);
    while (!fertig) ereignis_warten();
    message[0] = '\0';
    zeiger_schalten(0);
    show_tip[0] = '\0';
    tip = 0;
}

void sub_main(farbname_t farbe, int tiefe, brett_t* brett_p) {
    zug_t zug;
    zug_lesbar_t zuglesbar;
    zug_lesbar_t end_text;
    int punkte_int = 0;
    spielstand_t stand;
    if (history_anzahl() == 0) pgn_spielbeginn();

    for (;;) {
        brett_anzeigen(1, 1);
        zug.von_x = -1;
        stand = spielstand(brett_p, farbe);
        if (stand != spielstand_t::laeuft) break;

        if (farbe == computer) {
            computer_spielt(farbe, tiefe, brett_p, &zug, &punkte_int);
            letzter_zug_mensch = 0;
        } else {
            mensch_zug(brett_p, &zug);
            letzter_zug_mensch = 1;
            if (zug.von_x == -1) {
                // The human changed sides: the computer now plays this side.
                computer_spielt(farbe, tiefe, brett_p, &zug, &punkte_int);
                letzter_zug_mensch = 0;
            }
        }

        zuglesbar_func(&zug, farbe, brett_p, &zuglesbar);
        history_anhaengen(&zug, &zuglesbar, punkte_int);
        zeige_zug(&zug);
        anwenden(brett_p, &zug);
        farbe = -farbe;
    }

    const int gewinner = sieger(brett_p, -farbe, stand);
    ergebnis_sieger = gewinner;
    if (gewinner != 0) {
        text_setzen(&message, gewinner == computer ? "mate" : "congratulation");
        std::snprintf(end_text.data(), end_text.size(), "%s wins!", string_farbname(gewinner));
    } else {
        text_setzen(&message, "...");
        std::snprintf(end_text.data(), end_text.size(), "%s!", "draw");
    }
    brett_anzeigen(1, 1);
    ende_klang(gewinner == 0 ? 0 : gewinner == computer ? -1 : 1);
    game_over(&end_text);
}

void game_over(const zug_lesbar_t* end_text) {
    warten_ms(1000);
    message = *end_text;
    brett_anzeigen(1, 1);
    end_game = 1;
    zeiger_schalten(1);
    history_drucken(stdout, mensch_farbe, tiefe, random_position, end_text->data());
    pgn_speichern(ergebnis_sieger, mensch_farbe, tiefe);
    for (;;) ereignis_warten();
}
