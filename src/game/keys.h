// SPDX-License-Identifier: GPL-3.0-or-later
// The keys, for a keyboard or a d-pad: the arrows move the key cursor square by square over
// the board and across into the panel's column of buttons, and repeat while held; Return,
// keypad Enter and space press what it is on as the left button does, Backspace as the right
// button; Escape puts it on "main menu" in a game and on "exit" in the menu. Every button
// has a letter of its own; F11 switches between the window and the full screen.
#pragma once

#include <SDL.h>

// One key press (SDL repeats a held key as more presses). F11 acts at any time; the others
// only while the pointer does. The first key after the pointer was used only shows the
// cursor where it is (Escape and the letters act at once all the same); a repeat counts only
// for an arrow; keys other than these do nothing.
void taste(SDLKey key, SDLMod mod = KMOD_NONE);

// A key let go, or all of them (the window lost the keyboard): its next press is a new one.
void taste_los(SDLKey key);
void tasten_los();

// A pointer press at screen pixel (x, y) takes the key cursor there, when it is on one of
// the mode's buttons or, in a game, on a square.
void cursor_dorthin(int x, int y);
