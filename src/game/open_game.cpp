// SPDX-License-Identifier: GPL-3.0-or-later
#include "open_game.h"

#include <cerrno>
#include <cstring>

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/notation/move_text.h"
#include "gui/ui_state.h"
#include "kept_files.h"
#include "pgn_file.h"
#include "record.h"
#include "start_position.h"

// Puts a game read from PGN in place of the running one. pgn_datei_lesen picks the game out of a
// file, spieler_aus_tags works out its players from the tags and the last mover, and
// spiel_einsetzen writes both into the global state. There the record is emptied first, then the
// moves are replayed on brett, each put into notation before it is applied, because its text is
// made from the board it is played on. merke_brett and farbe keep the start, while brett ends at
// the last position.
farbname_t spiel_einsetzen(const pgn_spiel_t& partie, const spieler_t& spieler) {
    merke_brett = partie.start;
    farbe = partie.am_zug;
    pgn_erste_nummer = partie.erste_nummer;
    brett = partie.start;
    history[0].von_x = -1;
    for (const pgn_zug_t& z : partie.zuege) {
        zug_lesbar_t text;
        zuglesbar_func(&z.zug, z.seite, &brett, &text);
        history_anhaengen(&z.zug, &text, 0);
        anwenden(&brett, &z.zug);
    }
    mensch_farbe = spieler.mensch_farbe;
    mensch = static_cast<farbname_t>(spieler.mensch_farbe);
    computer = -mensch;
    tiefe = spieler.tiefe;
    random_position = spieler.zufall;
    merke_mensch_farbe = spieler.start_farbe;
    merke_mensch = spieler.start_farbe;
    merke_computer = -spieler.start_farbe;
    merke_tiefe = spieler.start_tiefe;
    merke_random_position = spieler.zufall;
    letzter_zug_mensch = spieler.letzter_mensch;
    if (const std::string* datum = pgn_tag(partie, "Date")) pgn_datum_setzen(*datum);
    return partie.zuege.empty() ? partie.am_zug : -partie.zuege.back().seite;
}

namespace {

// The difficulty in a computer's name "Glimmerwick (difficulty N)", or -1.
int tiefe_im_namen(const std::string* name) {
    static const std::string vorne = "Glimmerwick (difficulty ";
    // Exactly two characters must follow the prefix, a digit from 0 to 6 and the closing bracket:
    // "(difficulty 4)" gives 4, "(difficulty 10)" is one character too long and gives -1.
    if (name == nullptr || name->size() != vorne.size() + 2 ||
        name->compare(0, vorne.size(), vorne) != 0)
        return -1;
    const char z = (*name)[vorne.size()];
    if (z < '0' || z > '6' || name->back() != ')') return -1;
    return z - '0';
}

}  // namespace

spieler_t spieler_aus_tags(const pgn_spiel_t& partie, int standard) {
    const std::string* weiss_name = pgn_tag(partie, "White");
    const std::string* schwarz_name = pgn_tag(partie, "Black");
    spieler_t s;
    if (weiss_name != nullptr && *weiss_name == "Human") {
        s.mensch_farbe = weiss;
    } else if (schwarz_name != nullptr && *schwarz_name == "Human") {
        s.mensch_farbe = schwarz;
    } else {
        // With no side named Human, the human gets the side to move next: white when black made
        // the last move.
        s.mensch_farbe = partie.zuege.empty() ? partie.am_zug : -partie.zuege.back().seite;
    }
    // The difficulty stands in the name of the computer's side, so the name opposite the human's
    // is read.
    s.tiefe = tiefe_im_namen(s.mensch_farbe == weiss ? schwarz_name : weiss_name);
    if (s.tiefe < 0) s.tiefe = standard;
    s.start_farbe = s.mensch_farbe;
    s.start_tiefe = s.tiefe;
    s.letzter_mensch = !partie.zuege.empty() && partie.zuege.back().seite == s.mensch_farbe;
    return s;
}

std::string pgn_datei_lesen(const char* datei, int nr, pgn_spiel_t* partie) {
    std::string warum;
    const int fd = lesen_oeffnen(datei, &warum);
    if (fd < 0) return "cannot read it: " + warum;
    pgn_quelle_t quelle;
    quelle.nachlesen = [fd](char* puffer, size_t n) { return stueck_lesen(fd, puffer, n); };
    int anzahl = 0;
    std::string fehler = pgn_lesen(&quelle, nr, [&](int n, const pgn_spiel_t& sp) {
        anzahl = n;
        // With nr 0 each game overwrites the one before, so the last one stays.
        if (nr == 0 || n == nr) *partie = sp;
        return true;
    });
    lesen_schliessen(fd);
    if (!fehler.empty()) return fehler;
    if (anzahl == 0) return "it holds no game";
    if (nr > anzahl)
        return "there is no game " + std::to_string(nr) + ", only " + std::to_string(anzahl);
    // The rules allow any start a FEN tag gives; the game plays only from one it can.
    if (std::string falsch = stellung_pruefen(partie->start); !falsch.empty()) {
        // For nr 0 the message names the last game by its real number.
        return "game " + std::to_string(nr == 0 ? anzahl : nr) + ": " + falsch;
    }
    return {};
}
