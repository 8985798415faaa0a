// SPDX-License-Identifier: GPL-3.0-or-later
// The interface state shared by the turn loop, the event filter, the commands and the drawing.
#pragma once

#include "engine/types.h"

extern int selected;                    // a square is selected; the marker is drawn on it
extern int select_x, select_y;          // the selected square
extern int select_old_x, select_old_y;  // the square the search's display selected before
extern int fertig;                      // the human's turn is over
extern zug_t* zug_p;                    // where the human's move goes
extern int end_game;                    // the game has ended
extern int letzter_zug_mensch;          // the last recorded move was the human's
extern int tip;                         // the hint text is shown in the panel
extern int tip_calculated;              // a hint was computed in this human turn
extern zug_t tip_zug;                   // the hinted move
extern zug_lesbar_t show_tip;           // the hinted move in notation
extern int rules;                       // the rules page replaces the board
extern int random_position;             // the back ranks are shuffled
extern int active_button;               // the panel slot under the pointer
extern int allow_timer;                 // the thinking animation may draw
extern int mensch_farbe;                // the human's colour, always equal to mensch

// The key cursor: a frame that the arrow keys move over the board and the panel's buttons.
extern int key_cursor_shown;            // drawn: a key was pressed since the last pointer press
extern int key_cursor_x, key_cursor_y;  // its board square, kept while it is on the panel
extern int key_cursor_slot;             // 0 on the board, else the panel slot (1..6) it is on

// The menu's slot where the key cursor starts: "start".
constexpr int start_slot = 5;

// The snapshot of the settings taken when the present game started.
extern int merke_computer, merke_mensch, merke_mensch_farbe, merke_tiefe;
extern int merke_random_position;

// Puts the interface in the menu (spiel_modus 0) or at a game's turn (1) with nothing of
// before left over: the rules page closed, no game ended, no hint shown or computed, no
// message (unless meldung_behalten), the thinking animation allowed to draw. Every command
// that starts, opens, takes back, restarts or leaves a game calls it; the selection, which
// follows the board, is set after the board (init_selected).
void ui_zuruecksetzen(int spiel_modus, bool meldung_behalten = false);

// Selects the human's king in game mode; in menu mode only moves the selection there.
void init_selected();

// Puts the key cursor on the selected square in game mode, on "start" in menu mode.
void init_key_cursor();
