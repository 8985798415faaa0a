// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn_loop.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/computer.h"
#include "engine/message.h"
#include "engine/notation/move_text.h"
#include "game_end.h"
#include "gui/gui.h"
#include "gui/ui_state.h"
#include "kept_game.h"
#include "no_wait_write.h"
#include "pgn_file.h"
#include "record.h"

int ende_gespeichert = 0;

namespace {

// A game whose last move has been made, from that move until its record is printed and
// saved: a close or a quit signal during the last slide, explosion or pause still keeps it.
struct ende_t {
    bool offen = false;
    int sieger = 0;  // weiss, schwarz, or 0 for a draw
    zug_lesbar_t text{};
};
ende_t ende;

// Notes the end of the game that stands as stand on the board, letzter having moved last,
// and saves the game (--pgn) at once, before its end is shown. Only then is the kept game
// cleared: an end of the process in between leaves the finished game kept, and the next
// start saves it from there.
void ende_festhalten(const brett_t* brett_p, farbname_t letzter, spielstand_t stand) {
    ende.offen = true;
    ende.sieger = sieger(brett_p, letzter, stand);
    if (ende.sieger != 0) {
        std::snprintf(ende.text.data(), ende.text.size(), "%s wins!", string_farbname(ende.sieger));
    } else {
        std::snprintf(ende.text.data(), ende.text.size(), "%s!", "draw");
    }
    if (ende_gespeichert) return;
    pgn_speichern(ende.sieger, mensch_farbe, tiefe);
    ende_gespeichert = 1;
    spiel_vergessen();
}

// Whether the move about to be shown ends the game; if so its end is noted at once.
void letzten_zug_pruefen(const brett_t* brett_p, const zug_t* zug, farbname_t farbe) {
    brett_t danach = *brett_p;
    anwenden(&danach, zug);
    const spielstand_t stand = spielstand(&danach, -farbe);
    if (stand != spielstand_t::laeuft) ende_festhalten(&danach, farbe, stand);
}

// Reports, once, a record that standard output did not take (closed, or full).
void record_fehler_melden(int fehler) {
    static bool gemeldet = false;
    if (gemeldet) return;
    gemeldet = true;
    std::fprintf(stderr, "glimmerwick: cannot print the game's record: %s\n",
                 fehler == EAGAIN ? "standard output is full" : std::strerror(fehler));
}

}  // namespace

void spiel_sichern() {
    if (!ende.offen) return;
    ende.offen = false;
    // The game is in its file already: a standard output that is gone or full costs only the
    // record, and never holds the game (its keys, its close, the quit signals).
    // The record is all the game prints there, so nothing waits in stdout's buffer before it.
    int fehler = 0;
    const std::string text = history_text(mensch_farbe, tiefe, random_position, ende.text.data());
    if (!ohne_warten_schreiben(STDOUT_FILENO, text, &fehler)) record_fehler_melden(fehler);
}

void farben_tauschen() {
    computer = -computer;
    mensch = -mensch;
    mensch_farbe = -mensch_farbe;
}

void seite_wechseln() {
    farben_tauschen();
    fertig = 1;
    spiel_merken();
}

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

void sub_main(farbname_t seite, int suchtiefe, brett_t* brett_p) {
    zug_t zug;
    zug_lesbar_t zuglesbar;
    zug_lesbar_t end_text;
    int punkte_int = 0;
    spielstand_t stand;
    if (history_anzahl() == 0) pgn_spielbeginn();

    for (;;) {
        brett_anzeigen(1, 1);
        zug.von_x = -1;
        stand = spielstand(brett_p, seite);
        if (stand != spielstand_t::laeuft) break;
        spiel_merken();

        if (seite == computer) {
            computer_spielt(seite, suchtiefe, brett_p, &zug, &punkte_int);
            letzter_zug_mensch = 0;
        } else {
            mensch_zug(brett_p, &zug);
            letzter_zug_mensch = 1;
            if (zug.von_x == -1) {
                // The human changed sides: the computer now plays this side.
                computer_spielt(seite, suchtiefe, brett_p, &zug, &punkte_int);
                letzter_zug_mensch = 0;
            }
        }

        zuglesbar_func(&zug, seite, brett_p, &zuglesbar);
        history_anhaengen(&zug, &zuglesbar, punkte_int);
        ende_gespeichert = 0;
        spiel_merken();  // before it is shown: a close during the slide keeps it
        letzten_zug_pruefen(brett_p, &zug, seite);
        zeige_zug(&zug);
        anwenden(brett_p, &zug);
        seite = -seite;
    }

    ende_festhalten(brett_p, -seite, stand);
    const int gewinner = ende.sieger;
    end_text = ende.text;
    text_setzen(&message, gewinner == 0 ? "..." : gewinner == computer ? "mate" : "congratulation");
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
    ende.text = *end_text;
    spiel_sichern();
    for (;;) ereignis_warten();
}
