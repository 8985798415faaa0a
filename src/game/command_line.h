// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command-line switches.
#pragma once

#include "gui/startup.h"  // fullscreen

// The folder given with --data, or null.
extern const char* data_switch;
// --remember: the settings, the game in progress and the finished games are kept.
extern int remember_switch;
// Whether --scale was given (it wins over a kept scale).
extern int scale_switch;
// Whether --sound or --nosound was given (it wins over a kept choice).
extern int sound_switch;
// The PGN file of --load, or null, and the game of it (--game N; 0: the last).
extern const char* load_switch;
extern int game_switch;

// Reads the switches of its table (--windowed, --fullscreen, --sound, --nosound, --data DIR,
// --scale N, --pgn FILE, --remember, --pad-buttons LIST, --assist, --noassist, --flip,
// --noflip, --fen FEN, --load FILE, --game N); reports anything else on standard error and
// goes on. "--help" and "--version" print on standard output and end the process with status
// 0; --data without a folder, --scale without auto or a number from 1 to 9, --pgn or --load
// without a file, --pad-buttons without a layout it can use, --fen without a position this
// game can play and --game without a number from 1 end it with status 2.
void ReadCommandLine(char** argv);
