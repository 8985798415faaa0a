// SPDX-License-Identifier: GPL-3.0-or-later
// The keys, for a keyboard or a d-pad: the arrows move the key cursor square by square over
// the board and across into the panel's column of buttons; Return, keypad Enter and space
// press what it is on as the left button does, Backspace as the right button; Escape leaves
// a game for the menu (in the menu it puts the cursor on "exit").
#pragma once

#include <SDL.h>

// One key press. The first key after the pointer was used only shows the cursor where it is
// (Escape acts at once all the same); keys other than these do nothing.
void taste(SDLKey key);
