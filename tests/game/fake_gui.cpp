// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_gui.h"

#include "engine/message.h"
#include "gui/gui.h"
#include "gui/ui_state.h"

std::function<void()> mensch_handelt;
std::vector<std::string> gesehene_meldungen;
int animierte_zuege = 0;
int zeiger_an = 0;
int fullscreen = 0;
int display_scale = 1;

void fake_zuruecksetzen() {
    mensch_handelt = nullptr;
    gesehene_meldungen.clear();
    animierte_zuege = 0;
    zeiger_an = 0;
}

void init_gui() {}
void such_anzeige_installieren() {}

void brett_anzeigen(int, int) {
    const std::string m = message.data();
    if (!m.empty() && (gesehene_meldungen.empty() || gesehene_meldungen.back() != m)) {
        gesehene_meldungen.push_back(m);
    }
}

void zeige_zug(const zug_t*) { animierte_zuege++; }
void zeiger_schalten(int an) { zeiger_an = an; }
void warten_ms(int) {}

void ereignis_warten() {
    if (end_game) throw spiel_vorbei{};
    if (mensch_handelt) mensch_handelt();
    if (!fertig) throw spiel_vorbei{};  // the script has nothing more to do
}
