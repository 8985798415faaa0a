// SPDX-License-Identifier: GPL-3.0-or-later
// The game in progress kept between runs (--remember): written after every move and every
// command that changes it, opened again at the next start, cleared when the game ends or
// the player leaves it for the menu.
#pragma once

#include <string>

#include "engine/types.h"
#include "kept_files.h"

// The file the game in progress is kept in, or empty: nothing is kept.
extern std::string gemerkt_datei;

// The game in progress as the file holds it: a few lines of what PGN has no tags for (the
// version, the players now and at the start, the type), a blank line, and the game as PGN
// with the result "*".
std::string spiel_zustand_text();

// Reads such a text and makes its game the present one (open_game.h); *am_zug gets the side
// to move. An empty string on success; "newer" when it is from a newer version of the
// game; else one line naming what is wrong, and nothing changed. A game whose last move has
// ended it (kept before its end was saved) is read too when beendet is given, which is then
// set; without it, it is a fault.
std::string spiel_zustand_lesen(const std::string& text, farbname_t* am_zug,
                                bool* beendet = nullptr);

// Keeps the game in progress; nothing while no game is played or it has ended. A file that
// cannot be written gives one line on standard error, and the game goes on without keeping.
void spiel_merken();

// Clears the kept game: it has ended, or the player left it. What an earlier write left is
// cleared even after a later write failed, so that a stale state never comes back.
void spiel_vergessen();

// The game played is not the kept one (--load, --fen): the kept game stays as it is until
// this one is kept or cleared, and is then moved aside to FILE.old (FILE.old.2 and on) with
// one line, never replaced.
void gemerktes_spiel_stehen_lassen();

// Opens the kept game, if there is one; false when there is none or it cannot be used (one
// line on standard error, and the file moved aside). *am_zug gets the side to move. A kept
// game that has ended is opened as a finished game, which the turn loop then saves (--pgn)
// and clears, unless its file ends with it already: then it is cleared at once and not
// saved again.
bool gemerktes_spiel_oeffnen(farbname_t* am_zug);

// What the panel's message line says at the start when a kept file could not be used (it
// is named on standard error, which a game started from the desktop's menu or the page
// does not show): null while every one could.
extern const char* merk_meldung;

// Reads a kept file whole. When it cannot be read, one line says so and the file is moved
// aside; *gesperrt_p is set when even that fails, so that nothing is written over it.
lesen_t gemerkt_lesen(const std::string& datei, std::string* text, bool* gesperrt_p);

// Says that a kept file cannot be used (why: "is from a newer version ...", "cannot be read
// ...") and moves it aside, never deleting it; false when it could not be moved.
bool gemerkt_beiseite(const std::string& datei, const std::string& warum);
