// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the screen and the pointer: the turn loop runs against a script.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Thrown by the end-of-game wait to leave the turn loop, which never returns by itself.
struct spiel_vorbei {};

// What the human does when its move is awaited; called once per wait.
extern std::function<void()> mensch_handelt;

// Every message seen by a redraw, in order, without repeats.
extern std::vector<std::string> gesehene_meldungen;

// Number of moves animated and whether the pointer events are on.
extern int animierte_zuege;
extern int zeiger_an;

void fake_zuruecksetzen();
