// SPDX-License-Identifier: GPL-3.0-or-later
#include "klang.h"

#include "gui.h"

namespace {

// Chooses sounds for captures, the emblem and the game's result; war_rot remembers the emblem's
// last colour, so that repeated red drawings sound the warning once.
bool war_rot = false;  // the emblem as last drawn

}  // namespace

klang_t blast_klang(int opfer) {
    if (opfer <= 2) return klang_t::blast1;
    if (opfer <= 4) return klang_t::blast2;
    if (opfer <= 6) return klang_t::blast3;
    return klang_t::blast4;
}

void emblem_gezeigt(bool rot) {
    if (rot && !war_rot) sound_play(klang_t::warning);
    war_rot = rot;
}

void ende_klang(int ergebnis) {
    sound_play(ergebnis > 0 ? klang_t::win : ergebnis < 0 ? klang_t::loss : klang_t::draw);
}
