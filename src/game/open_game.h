// SPDX-License-Identifier: GPL-3.0-or-later
// A game opened where it stood rather than from the menu: one kept from the last run, or one
// read from a PGN file (--load).
#pragma once

#include <string>

#include "engine/notation/pgn.h"
#include "engine/types.h"

// How the human plays an opened game.
struct spieler_t {
    int mensch_farbe = weiss;  // the human's colour now
    int tiefe = 0;             // the difficulty
    int start_farbe = weiss;   // the human's colour and the difficulty when the game began,
    int start_tiefe = 0;       // which "restart game" and "main menu" return to
    int zufall = 0;            // the type: the back ranks were shuffled
    int letzter_mensch = 0;    // the last move was the human's
};

// Makes the game the present one: its start as the position "restart game" returns to, its
// record with every move's notation, its last position on the board, the players and the
// date. Returns the side to move.
farbname_t spiel_einsetzen(const pgn_spiel_t& partie, const spieler_t& spieler);

// The players a PGN game names: the human where a side is "Human" (else the side to move),
// the difficulty from "Glimmerwick (difficulty N)" (else standard).
spieler_t spieler_aus_tags(const pgn_spiel_t& partie, int standard);

// Reads game nr (0: the last) of a PGN file, every move checked and its start position as
// --fen's is (stellung_pruefen). An empty string on success, else one line naming what is
// wrong.
std::string pgn_datei_lesen(const char* datei, int nr, pgn_spiel_t* partie);
