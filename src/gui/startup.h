// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the graphical side.
#pragma once

// 0: a window; non-0: the full screen. Set from the command line before init_gui.
extern int fullscreen;

// Opens the video mode, loads all pictures, clears the message line, seeds the random
// generator, loads and measures both fonts, starts the sound when it is wanted and installs
// the event filter, in this order.
void init_gui();
