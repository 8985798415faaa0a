// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_game.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/board.h"
#include "engine/notation/pgn.h"
#include "game_end.h"
#include "gui/ui_state.h"
#include "kept_files.h"
#include "kept_lines.h"
#include "open_game.h"
#include "pgn_file.h"
#include "start_position.h"
#include "turn_loop.h"

std::string gemerkt_datei;
const char* merk_meldung = nullptr;

namespace {

constexpr const char* kopf = "glimmerwick game ";
constexpr int version = 1;
// No kept game comes near this: 511 moves of PGN are some 6 kB.
constexpr size_t groesse_max = 1 << 20;

// "points N N ...": a rating for each move, each well inside an int.
bool punkte_lesen(const std::string& wert, std::vector<int>* punkte) {
    std::istringstream ein(wert);
    std::string wort;
    while (ein >> wort) {
        char* ende = nullptr;
        const long p = std::strtol(wort.c_str(), &ende, 10);
        if (*ende != '\0' || p < -100000000 || p > 100000000) return false;
        punkte->push_back(static_cast<int>(p));
    }
    return true;
}

// The computer's rating after each move, which the panel shows.
std::string punkte_text() {
    std::string t;
    for (int i = 0; history[i].von_x != -1; i++)
        t += (i ? " " : "") + std::to_string(history[i].punkte);
    return t;
}

// What the header's lines are read into.
struct kopf_t {
    spieler_t s;
    std::vector<int> punkte;
};

// A line of the header, which holds what PGN has no tags for: its name, its value now, and
// how its value is read, false for one it does not take. Every line must be there, once.
struct kopfzeile_t {
    const char* name;
    std::string (*jetzt)();
    bool (*lesen)(const std::string& wert, kopf_t* k);
};

// The header's lines, in the file's order. A new line is one row (and what it sets, a field
// of spieler_t that spiel_einsetzen applies).
const kopfzeile_t kopfzeilen[] = {
    {"human", [] { return farbe_wort(mensch_farbe); },
     [](const std::string& w, kopf_t* k) { return farbe_lesen(w, &k->s.mensch_farbe); }},
    {"difficulty", [] { return std::to_string(tiefe); },
     [](const std::string& w, kopf_t* k) { return ziffer_lesen(w, 0, 6, &k->s.tiefe); }},
    {"start-human", [] { return farbe_wort(merke_mensch_farbe); },
     [](const std::string& w, kopf_t* k) { return farbe_lesen(w, &k->s.start_farbe); }},
    {"start-difficulty", [] { return std::to_string(merke_tiefe); },
     [](const std::string& w, kopf_t* k) { return ziffer_lesen(w, 0, 6, &k->s.start_tiefe); }},
    {"type", [] { return typ_wort(random_position); },
     [](const std::string& w, kopf_t* k) { return typ_lesen(w, &k->s.zufall); }},
    {"last-move-by-human", [] { return std::to_string(letzter_zug_mensch ? 1 : 0); },
     [](const std::string& w, kopf_t* k) { return ziffer_lesen(w, 0, 1, &k->s.letzter_mensch); }},
    {"points", punkte_text,
     [](const std::string& w, kopf_t* k) { return punkte_lesen(w, &k->punkte); }},
};

// A kept game whose last move has ended it still has the result "*", which its moves
// contradict: read with each result in its place (the tag and the last token), the one the
// moves reach is taken. False when none is.
bool beendet_lesen(std::string_view pgn, std::vector<pgn_spiel_t>* spiele) {
    const std::string_view tag = "[Result \"*\"]";
    const size_t im_tag = pgn.find(tag), am_ende = pgn.rfind('*');
    if (im_tag == std::string_view::npos || am_ende <= im_tag + tag.size()) return false;
    for (const std::string ergebnis : {"1-0", "0-1", "1/2-1/2"}) {
        std::string t(pgn);
        t.replace(am_ende, 1, ergebnis);
        t.replace(im_tag + 9, 1, ergebnis);
        spiele->clear();
        if (pgn_lesen(t, 0, spiele).empty()) return true;
    }
    spiele->clear();
    return false;
}

std::string geschrieben;  // what the file holds since the last write, and which file
std::string geschrieben_datei;

bool gesperrt = false;  // a file that could not be moved aside is there: never touched
// A write failed: the game goes on without keeping, but what an earlier write left is
// still cleared with the game, so that a stale state never comes back.
bool schreiben_gesperrt = false;
bool fremd = false;  // the file holds a game other than the one played

// Moves a kept game other than the one played out of its way, once.
void fremdes_beiseite() {
    if (!fremd) return;
    fremd = false;
    std::string warum;
    const std::string neu = beiseite_legen(gemerkt_datei, &warum, ".old");
    if (!neu.empty()) {
        std::fprintf(stderr, "glimmerwick: the game that was kept in %s is moved aside to %s\n",
                     gemerkt_datei.c_str(), neu.c_str());
        return;
    }
    // Gone by now is no fault; anything else keeps this game from replacing it.
    if (!datei_da(gemerkt_datei)) return;
    gesperrt = true;
    std::fprintf(stderr,
                 "glimmerwick: the game kept in %s cannot be moved aside (%s); "
                 "keeping nothing there\n",
                 gemerkt_datei.c_str(), warum.c_str());
}

}  // namespace

std::string spiel_zustand_text() {
    std::string t = kopf + std::to_string(version) + "\n";
    for (const kopfzeile_t& z : kopfzeilen) t += zeile_schreiben(z.name, z.jetzt());
    t += "\n";
    t += pgn_schreiben(pgn_record_spiel(merke_brett, farbe, mensch_farbe, tiefe, "*", pgn_datum()));
    return t;
}

std::string spiel_zustand_lesen(const std::string& text, farbname_t* am_zug, bool* beendet) {
    std::istringstream ein(text);
    std::string zeile;
    std::getline(ein, zeile);
    const int v = version_lesen(zeile, kopf);
    if (v == 0) return "not a kept game";
    if (v > version) return "newer";
    kopf_t k;
    int zeilen = 1;
    std::vector<std::string> gesehen;
    while (std::getline(ein, zeile) && !zeile.empty()) {
        zeilen++;
        const name_wert_t z = name_wert(zeile);
        for (const std::string& g : gesehen) {
            if (g == z.name) return "line " + std::to_string(zeilen) + " repeats " + z.name;
        }
        gesehen.push_back(z.name);
        const kopfzeile_t* art = nullptr;
        for (const kopfzeile_t& kz : kopfzeilen) {
            if (z.name == kz.name) art = &kz;
        }
        if (art == nullptr || !art->lesen(z.wert, &k)) {
            return "line " + std::to_string(zeilen) + " is not understood";
        }
    }
    if (gesehen.size() != std::size(kopfzeilen)) return "the header lacks a line";
    const size_t leerzeile = text.find("\n\n");
    const size_t pgn_anfang = leerzeile == std::string::npos ? text.size() : leerzeile + 2;
    const std::string_view pgn = std::string_view(text).substr(pgn_anfang);
    std::vector<pgn_spiel_t> spiele;
    std::string fehler = pgn_lesen(pgn, 0, &spiele);
    const bool beendet_gelesen =
        !fehler.empty() && beendet != nullptr && beendet_lesen(pgn, &spiele);
    if (beendet_gelesen) fehler.clear();
    if (!fehler.empty()) return fehler;
    if (spiele.size() != 1) return "it holds " + std::to_string(spiele.size()) + " games, not one";
    const pgn_spiel_t& partie = spiele[0];
    if (std::string falsch = stellung_pruefen(partie.start); !falsch.empty()) return falsch;
    if (partie.ergebnis != "*" && !beendet_gelesen) return "the game has ended";
    if (k.punkte.size() != partie.zuege.size()) return "the points do not match the moves";
    const farbname_t seite = partie.zuege.empty() ? partie.am_zug : -partie.zuege.back().seite;
    const bool vorbei = spielstand(&partie.ende, seite) != spielstand_t::laeuft;
    if (vorbei && beendet == nullptr) return "the game has ended";
    if (beendet != nullptr) *beendet = vorbei;
    *am_zug = spiel_einsetzen(partie, k.s);
    for (size_t i = 0; i < k.punkte.size(); i++) history[i].punkte = k.punkte[i];
    return {};
}

void spiel_merken() {
    if (gemerkt_datei.empty() || gesperrt || schreiben_gesperrt || !spiel || end_game) return;
    fremdes_beiseite();
    if (gesperrt) return;
    const std::string text = spiel_zustand_text();
    // Each write goes to the disk: none twice.
    if (text == geschrieben && gemerkt_datei == geschrieben_datei) return;
    std::string warum;
    if (datei_ersetzen(gemerkt_datei, text, &warum)) {
        geschrieben = text;
        geschrieben_datei = gemerkt_datei;
        return;
    }
    schreiben_gesperrt = true;
    std::fprintf(stderr,
                 "glimmerwick: cannot keep the game in %s: %s; going on without keeping it\n",
                 gemerkt_datei.c_str(), warum.c_str());
}

void spiel_vergessen() {
    if (gemerkt_datei.empty() || gesperrt || fremd) return;  // the other game is not this one's
    std::string warum;
    geschrieben.clear();
    if (datei_entfernen(gemerkt_datei, &warum)) return;
    gesperrt = true;
    std::fprintf(stderr, "glimmerwick: cannot clear the kept game %s: %s\n", gemerkt_datei.c_str(),
                 warum.c_str());
}

bool gemerkt_beiseite(const std::string& datei, const std::string& warum) {
    // The game in progress matters more than the settings, when both are gone.
    if (datei == gemerkt_datei) {
        merk_meldung = "kept game unusable";
    } else if (merk_meldung == nullptr) {
        merk_meldung = "settings unusable";
    }
    std::string fehler;
    const std::string neu = beiseite_legen(datei, &fehler);
    if (!neu.empty()) {
        std::fprintf(stderr, "glimmerwick: %s %s; moved aside to %s\n", datei.c_str(),
                     warum.c_str(), neu.c_str());
        return true;
    }
    std::fprintf(stderr,
                 "glimmerwick: %s %s, and cannot be moved aside (%s); keeping nothing there\n",
                 datei.c_str(), warum.c_str(), fehler.c_str());
    return false;
}

lesen_t gemerkt_lesen(const std::string& datei, std::string* text, bool* gesperrt_p) {
    std::string warum;
    text->clear();
    const lesen_t ergebnis = datei_lesen(datei, groesse_max, text, &warum);
    if (ergebnis == lesen_t::fehler)
        *gesperrt_p = !gemerkt_beiseite(datei, "cannot be read (" + warum + ")");
    return ergebnis;
}

void gemerktes_spiel_stehen_lassen() {
    fremd = !gemerkt_datei.empty() && datei_da(gemerkt_datei);
}

bool gemerktes_spiel_oeffnen(farbname_t* am_zug) {
    if (gemerkt_datei.empty()) return false;
    std::string text;
    if (gemerkt_lesen(gemerkt_datei, &text, &gesperrt) != lesen_t::gelesen) return false;
    bool beendet = false;
    const std::string fehler = spiel_zustand_lesen(text, am_zug, &beendet);
    if (fehler.empty()) {
        // The last move was kept, and the process ended before the kept game was cleared:
        // saved already when the games' file ends with it, else the turn loop saves it now.
        if (beendet) {
            const int gewinner = sieger(&brett, -*am_zug, spielstand(&brett, *am_zug));
            ende_gespeichert = pgn_gespeichert(gewinner, mensch_farbe, tiefe);
            if (ende_gespeichert) spiel_vergessen();
        }
        return true;
    }
    gesperrt = !gemerkt_beiseite(
        gemerkt_datei, fehler == "newer" ? "is from a newer version of the game"
                                         : "is not a game this version can open (" + fehler + ")");
    return false;
}
