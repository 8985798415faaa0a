// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_game.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/board.h"
#include "engine/notation/pgn.h"
#include "files.h"
#include "game_end.h"
#include "gui/ui_state.h"
#include "open_game.h"
#include "pgn.h"
#include "start_position.h"

std::string gemerkt_datei;
const char* merk_meldung = nullptr;

namespace {

constexpr const char* kopf = "glimmerwick game ";
constexpr int version = 1;
// No kept game comes near this: 511 moves of PGN are some 6 kB.
constexpr size_t groesse_max = 1 << 20;

const char* farbe_text(int f) { return f == weiss ? "white" : "black"; }

// "white" or "black" as a colour; false for anything else.
bool farbe_lesen(const std::string& text, int* f) {
    if (text != "white" && text != "black") return false;
    *f = text == "white" ? weiss : schwarz;
    return true;
}

// A number from lo to hi; false for anything else.
bool zahl_lesen(const std::string& text, int lo, int hi, int* z) {
    if (text.size() != 1 || text[0] < '0' + lo || text[0] > '0' + hi) return false;
    *z = text[0] - '0';
    return true;
}

// The header's fields, read from "NAME VALUE" lines.
bool kopf_feld(const std::string& name, const std::string& wert, spieler_t* s) {
    if (name == "human") return farbe_lesen(wert, &s->mensch_farbe);
    if (name == "difficulty") return zahl_lesen(wert, 0, 6, &s->tiefe);
    if (name == "start-human") return farbe_lesen(wert, &s->start_farbe);
    if (name == "start-difficulty") return zahl_lesen(wert, 0, 6, &s->start_tiefe);
    if (name == "type") {
        if (wert != "standard" && wert != "random") return false;
        s->zufall = wert == "random";
        return true;
    }
    if (name == "last-move-by-human") return zahl_lesen(wert, 0, 1, &s->letzter_mensch);
    return false;
}

// "points N N ...": a rating for each move, each well inside an int.
bool punkte_lesen(const std::string& zeile, std::vector<int>* punkte) {
    std::istringstream ein(zeile.substr(6));
    std::string wort;
    while (ein >> wort) {
        char* ende = nullptr;
        const long p = std::strtol(wort.c_str(), &ende, 10);
        if (*ende != '\0' || p < -100000000 || p > 100000000) return false;
        punkte->push_back(static_cast<int>(p));
    }
    return true;
}

std::string geschrieben;  // what the file holds since the last write, and which file
std::string geschrieben_datei;

bool gesperrt = false;  // a write failed: the game goes on without keeping
bool fremd = false;     // the file holds a game other than the one played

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

int version_lesen(const std::string& zeile, const std::string& vorne) {
    if (zeile.compare(0, vorne.size(), vorne) != 0 || zeile.size() == vorne.size()) return 0;
    int v = 0;
    for (size_t i = vorne.size(); i < zeile.size(); i++) {
        if (zeile[i] < '0' || zeile[i] > '9' || v > 100000) return 0;
        v = v * 10 + (zeile[i] - '0');
    }
    return v;
}


std::string spiel_zustand_text() {
    std::string t = kopf + std::to_string(version) + "\n";
    t += std::string("human ") + farbe_text(mensch_farbe) + "\n";
    t += "difficulty " + std::to_string(tiefe) + "\n";
    t += std::string("start-human ") + farbe_text(merke_mensch_farbe) + "\n";
    t += "start-difficulty " + std::to_string(merke_tiefe) + "\n";
    t += std::string("type ") + (random_position ? "random" : "standard") + "\n";
    t += "last-move-by-human " + std::to_string(letzter_zug_mensch ? 1 : 0) + "\n";
    // The computer's rating after each move, which the panel shows.
    t += "points";
    for (int i = 0; history[i].von_x != -1; i++) t += " " + std::to_string(history[i].punkte);
    t += "\n";
    t += "\n";
    t += pgn_schreiben(pgn_record_spiel(merke_brett, farbe, mensch_farbe, tiefe, "*", pgn_datum()));
    return t;
}

std::string spiel_zustand_lesen(const std::string& text, farbname_t* am_zug) {
    std::istringstream ein(text);
    std::string zeile;
    std::getline(ein, zeile);
    const int v = version_lesen(zeile, kopf);
    if (v == 0) return "not a kept game";
    if (v > version) return "newer";
    spieler_t s;
    std::vector<int> punkte;
    int zeilen = 1;
    std::vector<std::string> gesehen;
    while (std::getline(ein, zeile) && !zeile.empty()) {
        zeilen++;
        const size_t leer = zeile.find(' ');
        const std::string name = zeile.substr(0, leer);
        const std::string wert = leer == std::string::npos ? "" : zeile.substr(leer + 1);
        for (const std::string& g : gesehen) {
            if (g == name) return "line " + std::to_string(zeilen) + " repeats " + name;
        }
        gesehen.push_back(name);
        const bool gut = name == "points" ? punkte_lesen(zeile, &punkte) : kopf_feld(name, wert, &s);
        if (!gut) return "line " + std::to_string(zeilen) + " is not understood";
    }
    if (gesehen.size() != 7) return "the header lacks a line";
    const size_t leerzeile = text.find("\n\n");
    const size_t pgn_anfang = leerzeile == std::string::npos ? text.size() : leerzeile + 2;
    std::vector<pgn_spiel_t> spiele;
    std::string fehler = pgn_lesen(std::string_view(text).substr(pgn_anfang), 0, &spiele);
    if (!fehler.empty()) return fehler;
    if (spiele.size() != 1) return "it holds " + std::to_string(spiele.size()) + " games, not one";
    const pgn_spiel_t& partie = spiele[0];
    if (std::string falsch = stellung_pruefen(partie.start); !falsch.empty()) return falsch;
    if (partie.ergebnis != "*") return "the game has ended";
    if (punkte.size() != partie.zuege.size()) return "the points do not match the moves";
    const farbname_t seite = partie.zuege.empty() ? partie.am_zug : -partie.zuege.back().seite;
    if (spielstand(&partie.ende, seite) != spielstand_t::laeuft) return "the game has ended";
    *am_zug = spiel_einsetzen(partie, s);
    for (size_t i = 0; i < punkte.size(); i++) history[i].punkte = punkte[i];
    return {};
}

void spiel_merken() {
    if (gemerkt_datei.empty() || gesperrt || !spiel || end_game) return;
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
    gesperrt = true;
    std::fprintf(stderr, "glimmerwick: cannot keep the game in %s: %s; going on without keeping it\n",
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
        std::fprintf(stderr, "glimmerwick: %s %s; moved aside to %s\n", datei.c_str(), warum.c_str(),
                     neu.c_str());
        return true;
    }
    std::fprintf(stderr, "glimmerwick: %s %s, and cannot be moved aside (%s); keeping nothing there\n",
                 datei.c_str(), warum.c_str(), fehler.c_str());
    return false;
}

lesen_t gemerkt_lesen(const std::string& datei, std::string* text, bool* gesperrt_p) {
    std::string warum;
    text->clear();
    const lesen_t ergebnis = datei_lesen(datei, groesse_max, text, &warum);
    if (ergebnis == lesen_t::fehler) *gesperrt_p = !gemerkt_beiseite(datei, "cannot be read (" + warum + ")");
    return ergebnis;
}

void gemerktes_spiel_stehen_lassen() {
    fremd = !gemerkt_datei.empty() && datei_da(gemerkt_datei);
}

bool gemerktes_spiel_oeffnen(farbname_t* am_zug) {
    if (gemerkt_datei.empty()) return false;
    std::string text;
    if (gemerkt_lesen(gemerkt_datei, &text, &gesperrt) != lesen_t::gelesen) return false;
    const std::string fehler = spiel_zustand_lesen(text, am_zug);
    if (fehler.empty()) return true;
    gesperrt = !gemerkt_beiseite(gemerkt_datei, fehler == "newer" ? "is from a newer version of the game"
                                               : "is not a game this version can open (" + fehler + ")");
    return false;
}
