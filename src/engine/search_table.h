// SPDX-License-Identifier: GPL-3.0-or-later
// The search's table of bounds: what a node below the root was shown to be worth at least or
// at most, found again when the same position comes back by another order of moves. Shared
// by every thread of a search; entries of earlier searches are never found.
#pragma once

#include <cstdint>

#include "bitbrett.h"

namespace suche_intern {

// A bound of a node's value: art says which.
struct schranke_t {
    int wert;
    int art;  // 0: nothing known, 1: at least wert, 2: at most wert, 3: exactly wert
};

constexpr int mindestens = 1;
constexpr int hoechstens = 2;

// Begins a search: the entries of the earlier ones are forgotten. Called before any thread
// of the new search looks into the table.
void tabelle_neu();

// The key of a position with farbe to move, tiefe plies to search, on a level of the root
// side's parity or not.
std::uint64_t tabelle_schluessel(const bitbrett_t& bb, farbname_t farbe, int tiefe, bool gerade);

// What is known of the node with this key.
schranke_t tabelle_lesen(std::uint64_t schluessel);

// Keeps what a node of tiefe plies was shown to be worth.
void tabelle_schreiben(std::uint64_t schluessel, int wert, int art, int tiefe);

}  // namespace suche_intern
