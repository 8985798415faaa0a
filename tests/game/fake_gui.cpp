// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_gui.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/board.h"
#include "engine/message.h"
#include "engine/notation/fen.h"
#include "game/turn_loop.h"
#include "gui/gui.h"
#include "gui/ui_state.h"

// Stubs for the GUI calls that record what they are given, so the turn loop runs without a screen.
// spielen starts sub_main, whose waits reach ereignis_warten; there mensch_handelt writes a move
// to *zug_p and sets fertig. With end_game set, or fertig still 0 after the script, spiel_vorbei
// unwinds to spielen.
std::function<void()> mensch_handelt;
std::vector<std::string> gesehene_meldungen;
int animierte_zuege = 0;
int zeiger_an = 0;
int gehoertes_ende = 2;
int fullscreen = 0;

void fake_zuruecksetzen() {
    mensch_handelt = nullptr;
    gesehene_meldungen.clear();
    animierte_zuege = 0;
    zeiger_an = 0;
    gehoertes_ende = 2;
}

void init_gui() {}
void such_anzeige_installieren() {}

void brett_anzeigen(int, int) {
    const std::string m = message.data();
    // Compared with the latest entry only: redraws showing A, A, B, A record A, B, A.
    if (!m.empty() && (gesehene_meldungen.empty() || gesehene_meldungen.back() != m)) {
        gesehene_meldungen.push_back(m);
    }
}

void zeige_zug(const zug_t*) {
    animierte_zuege++;
}
void zeiger_schalten(int an) {
    zeiger_an = an;
}
void warten_ms(int) {}
void ende_klang(int ergebnis) {
    gehoertes_ende = ergebnis;
}

void ereignis_warten() {
    if (end_game) throw spiel_vorbei{};
    if (mensch_handelt) mensch_handelt();
    if (!fertig) throw spiel_vorbei{};  // the script has nothing more to do
}

void spiel_aufstellen(const char* fen, farbname_t mensch_seite, int schwierigkeit) {
    newGame();
    // Drops the script too, so mensch_handelt must be set after this call.
    fake_zuruecksetzen();
    farbname_t egal = weiss;
    bool gegeben = false;
    // A failed assertion returns from this helper only; the calling test runs on.
    ASSERT_EQ(fen_lesen(fen, &brett, &egal, &gegeben), "");
    merke_brett = brett;
    mensch = mensch_seite;
    mensch_farbe = mensch_seite;
    computer = -mensch_seite;
    tiefe = schwierigkeit;
    spiel = 1;
    end_game = 0;
    random_position = 0;
    history[0].von_x = -1;
    message[0] = '\0';
}

void mensch_spielt(std::vector<zug_t> zuege) {
    // Shared so that copies of the std::function use up one list.
    auto rest = std::make_shared<std::vector<zug_t>>(std::move(zuege));
    mensch_handelt = [rest] {
        // Leaves fertig untouched; if it is 0, ereignis_warten then throws.
        if (rest->empty()) return;
        *zug_p = rest->front();
        rest->erase(rest->begin());
        fertig = 1;
    };
}

std::string spielen(farbname_t am_zug) {
    testing::internal::CaptureStdout();
    try {
        sub_main(am_zug, tiefe, &brett);
    } catch (const spiel_vorbei&) {
    }
    return testing::internal::GetCapturedStdout();
}
