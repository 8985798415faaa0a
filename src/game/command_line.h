// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command-line switches.
#pragma once

#include "gui/startup.h"  // fullscreen

// The folder given with --data, or null.
extern const char* data_switch;

// Reads "--windowed"/"-w", "--fullscreen"/"-f", "--sound", "--nosound"/"-s", "--data DIR",
// "--scale N" and "--pgn FILE"; reports anything else on standard error and goes on. "--help" and
// "--version" print on standard output and end the process with status 0; --data without a
// folder, --scale without auto or a number from 1 to 9 and --pgn without a file end it with
// status 2.
void ReadCommandLine(char** argv);
