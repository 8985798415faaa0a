// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the screen and the pointer: the turn loop runs against a script, in games
// set up and played by the helpers below.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/types.h"

// Thrown by the end-of-game wait to leave the turn loop, which never returns by itself.
struct spiel_vorbei {};

// What the human does when its move is awaited; called once per wait.
extern std::function<void()> mensch_handelt;

// Every message seen by a redraw, in order, without repeats.
extern std::vector<std::string> gesehene_meldungen;

// Number of moves animated and whether the pointer events are on.
extern int animierte_zuege;
extern int zeiger_an;

// The end of a game as heard: 1 a win, -1 a loss, 0 a draw; 2 while none was heard.
extern int gehoertes_ende;

void fake_zuruecksetzen();

// A game set up as the menu's "start" would, from a position, with the human's colour.
void spiel_aufstellen(const char* fen, farbname_t mensch_seite, int schwierigkeit);

// The human plays these moves in turn.
void mensch_spielt(std::vector<zug_t> zuege);

// Runs the turn loop to the end of the game and returns what it printed.
std::string spielen(farbname_t am_zug);
