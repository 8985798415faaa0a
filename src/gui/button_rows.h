// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's buttons as one table of rows: the drawing, the hit-test, the key cursor and the
// letters all walk it. The game, which holds the commands, hands its table over at start-up.
#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <string>

// A button: the panel it is on, its slot there, its text (and a value beside it), the letter
// that presses it and its command.
struct knopf_t {
    int spiel;                             // the panel: 0 the menu's, 1 a game's
    int slot;                              // its row: 1 at the top to 6
    std::string (*text)();                 // the text on it, in the present state
    std::optional<std::string> (*wert)();  // what the value column shows beside it, if anything
    SDLKey taste;                          // the letter that presses it as the left button does
    bool rechts;                           // the right button (and Shift with the letter) acts too
    void (*befehl)(int links);             // the command; links is 0 for the right button
};

// The game's buttons, in slot order within each panel; empty until the game hands them over.
extern std::span<const knopf_t> panel_knoepfe;

// The button in a slot of the panel, or null.
const knopf_t* knopf_im_slot(int spiel, int slot);

// The first and the last slot with a button on the panel.
int erster_slot(int spiel);
int letzter_slot(int spiel);
