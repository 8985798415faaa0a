// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the button panel: the menu before a game, the commands during a game.
#pragma once

#include <array>

// One text of the panel and where it goes.
struct panel_text_t {
    int x, y;
    std::array<char, 32> text;
};
// Room for a text and a value beside it in each of the six slots, and for a game's score and
// last move, each with its value.
using panel_texte_t = std::array<panel_text_t, 6 * 2 + 4>;

// The panel's texts in the present state: the menu's (spiel 0) or the game's. Returns how
// many were written.
int panel_texte(int spiel, panel_texte_t* texte);

// Draws the panel's buttons and texts over the screen; pushes them when update is set.
// allow_timer is as it was afterwards.
void show_border(int spiel, int update);
