// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the graphical side.
#pragma once

#include "gui.h"  // init_gui

// 0: a window; non-0: the full screen. Set from the command line before init_gui.
extern int fullscreen;
