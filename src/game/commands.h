// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's commands and the pointer presses on the board.
#pragma once

#include "engine/types.h"

// A press on the panel at (x, y) with the left (1) or right (0) button.
void menu(int x, int y, int left);

// A left press on board square (x, y) in game mode: selection and move entry.
void mouse_click(int x, int y);

// Whether the panel was switched between the menu and a game ("start", "main menu") less
// than a double-click's time ago: a second press of a double press, which was meant for the
// panel it replaced.
bool panel_eben_gewechselt();

// Menu commands.
void button_color();
void button_difficulty(int left);
void button_random_position();
void button_rules();
void button_start_game();
void button_exit();

// Game commands.
void button_tip();
void button_back();
void button_change_color();
void button_restart_game();
void button_main_menu();

// Plays on an opened game (a kept one, or --load's) from where it stands, am_zug to move.
[[noreturn]] void spiel_oeffnen(farbname_t am_zug);

// A random column 0..7 for shuffling the back ranks.
int rowrandom();
