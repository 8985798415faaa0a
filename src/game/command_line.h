// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command-line switches.
#pragma once

#include "gui/startup.h"  // fullscreen

// Reads "--windowed"/"-w", "--fullscreen"/"-f" and "--nosound"/"-s"; reports anything else.
void ReadCommandLine(char** argv);
