#include "turn_loop.h"

#include <cstdio>

#include "apply.h"
#include "board.h"
#include "computer.h"
#include "gui/gui.h"
#include "gui/ui_state.h"
#include "message.h"
#include "movegen.h"
#include "notation.h"
#include "record.h"

namespace {

// How the loop ended.
enum class ende_t { koenig_fehlt, kein_zug, record_voll };

// True when farbe has at least one generated move.
bool hat_zug(const brett_t* brett_p, farbname_t farbe) {
    zugliste_t zuege;
    return zuege_erzeugen(brett_p, farbe, &zuege) > 0;
}

// The computer's move for farbe. When the search places no move although moves exist (every
// move scores below its floor), the best static move is played instead of none.
void computer_spielt(farbname_t farbe, int tiefe, const brett_t* brett_p, zug_t* zug,
                     int* punkte_int) {
    computer_zug(farbe, tiefe, brett_p, zug, punkte_int, 1);
    if (zug->von_x == -1 && tiefe > 0) computer_zug(farbe, 0, brett_p, zug, punkte_int, 1);
}

}  // namespace

void mensch_zug(brett_t* /*brett_p*/, zug_t* zug_p_new) {
    init_selected();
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
    ende_t ende;

    for (;;) {
        brett_anzeigen(1, 1);
        zug.von_x = -1;
        if (!hat_koenig(farbe, brett_p) || !hat_koenig(-farbe, brett_p)) {
            ende = ende_t::koenig_fehlt;
            break;
        }
        // A side that cannot move, or a record with no room left, ends the game as a draw.
        if (!hat_zug(brett_p, farbe)) {
            ende = ende_t::kein_zug;
            break;
        }
        if (history_voll()) {
            ende = ende_t::record_voll;
            break;
        }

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

    const farbname_t w = -farbe;  // the side that made the last move
    if (ende == ende_t::koenig_fehlt && (hat_koenig(w, brett_p) || hat_koenig(farbe, brett_p))) {
        const farbname_t sieger = hat_koenig(w, brett_p) ? w : farbe;
        text_setzen(&message, sieger == computer ? "mate" : "congratulation");
        std::snprintf(end_text.data(), end_text.size(), "%s wins!", string_farbname(sieger));
    } else {
        text_setzen(&message, "...");
        std::snprintf(end_text.data(), end_text.size(), "%s!", "draw");
    }
    brett_anzeigen(1, 1);
    game_over(&end_text);
}

void game_over(const zug_lesbar_t* end_text) {
    warten_ms(1000);
    message = *end_text;
    brett_anzeigen(1, 1);
    end_game = 1;
    zeiger_schalten(1);
    history_drucken(stdout, mensch_farbe, tiefe, random_position, end_text->data());
    for (;;) ereignis_warten();
}
