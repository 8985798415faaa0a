// SPDX-License-Identifier: GPL-3.0-or-later
// The game: command line, set-up, and the first turn loop, whose human wait is the menu;
// or the game opened where it stood (--load, or the one kept with --remember).
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "base/standard_files.h"
#include "buttons.h"
#include "command_line.h"
#include "commands.h"
#include "engine/board.h"
#include "engine/message.h"
#include "events.h"
#include "game_end.h"
#include "gfx/image.h"
#include "gui/gui.h"
#include "gui/startup.h"
#include "gui/waits.h"
#include "kept_files.h"
#include "kept_game.h"
#include "kept_settings.h"
#include "open_game.h"
#include "stack.h"
#include "start_position.h"
#include "turn_loop.h"

namespace {

// The game of --load, read and checked before the pictures are looked for and the window
// opens; a file without one ends the
// process with status 2.
void laden_oder_enden(pgn_spiel_t* spiel) {
    if (load_switch == nullptr) {
        if (game_switch == 0) return;
        std::fprintf(stderr, "The switch --game goes with --load\n");
        std::exit(2);
    }
    const std::string fehler = pgn_datei_lesen(load_switch, game_switch, spiel);
    if (fehler.empty()) return;
    std::fprintf(stderr, "glimmerwick: %s: %s\n", pfad_gezeigt(load_switch).c_str(),
                 fehler.c_str());
    std::exit(2);
}

// A kept file that could not be used is said in the panel's message line too, which the
// start's first redraw shows.
void meldung_zeigen() {
    if (merk_meldung != nullptr) text_setzen(&message, merk_meldung);
}

// Everything after the stack is ready, on the thread whose stack holds the nested games.
void spielen(char** argv) {
    stapel_vermessen();
    ReadCommandLine(argv);
    newGame();  // the rules' tables, which reading a game's moves needs
    pgn_spiel_t geladen;
    laden_oder_enden(&geladen);
    FindDataFolders(data_switch);
    fen_start_einsetzen();
    const bool zufall = remember_switch && merken_einrichten(scale_switch, sound_switch);
    event_filter = HandleEvents;
    knoepfe_einrichten();
    init_gui();
    such_anzeige_installieren();
    meldung_zeigen();
    if (load_switch != nullptr || fen_gegeben) gemerktes_spiel_stehen_lassen();
    if (load_switch != nullptr) {
        const farbname_t am_zug = spiel_einsetzen(geladen, spieler_aus_tags(geladen, tiefe));
        ende_gespeichert = spielstand(&brett, am_zug) != spielstand_t::laeuft;
        spiel_oeffnen(am_zug);
    }
    // A start position given on the command line wins over the kept game.
    farbname_t am_zug = weiss;
    const bool offen = !fen_gegeben && gemerktes_spiel_oeffnen(&am_zug);
    meldung_zeigen();
    if (offen) spiel_oeffnen(am_zug);
    if (zufall) button_random_position();
    // The menu is the human's wait, whoever moves first in the game "start" begins.
    sub_main(mensch, tiefe, &brett);
}

}  // namespace

int main(int /*argc*/, char** argv) {
    // A standard output or error closed at the start stays closed in effect: the record and
    // the messages never go into a file or a connection the game opens under its number.
    open_standard_files();
    // A file-size limit or a standard output with no reader makes a write fail, which the
    // game reports and goes on from, rather than ending the process in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    auf_grossem_stapel(spielen, argv);
}
