// SPDX-License-Identifier: GPL-3.0-or-later
// Gamepads and a handheld's d-pad and buttons, which SDL gives as joysticks: their presses
// reach the event filter as the keys they stand for, so that a pad acts wherever the keys
// act. A hat, the first two axes and four buttons of a d-pad are the arrows, repeating
// while held as SDL repeats a held key; four more buttons are Return, Backspace, Escape
// and F11.
#pragma once

#include <SDL.h>

#include <string>

// The pad's buttons, one row each: the switch's name for it, the key it stands for and its
// number on a common layout (the page's follows the browser's standard gamepad layout).
struct pad_knopf_t {
    const char* name;
    SDLKey key;
    int standard;
};
constexpr int pad_knopf_count = 8;
extern const pad_knopf_t pad_knoepfe[pad_knopf_count];
// The first four rows are the switch's short form; the d-pad's four follow.
constexpr int pad_knopf_kurz = 4;
// The largest button number a layout may name.
constexpr int pad_knopf_max = 99;

// The button number of each row, or -1 for none; the standard ones unless changed.
extern int pad_button[pad_knopf_count];
// Whether the command line gave the layout (it wins over a kept one, which it replaces).
extern bool pad_buttons_given;

// Reads a layout into ziel, "A,B,ESC,F11" or with the d-pad's "UP,DOWN,LEFT,RIGHT" after it:
// numbers from 0 to pad_knopf_max, or "-" for none, no number twice. Returns false, changing
// nothing, for anything else.
bool pad_layout_lesen(const char* text, int (&ziel)[pad_knopf_count] = pad_button);
// The layout as pad_layout_lesen reads it: all eight rows, and the standard one's.
std::string pad_layout_text();
std::string pad_standard_text();

// Starts SDL's joysticks and opens every one it reports; without any, or when they cannot
// be started, the game goes on without. Their own events stay off: pad_pump reads them.
void pad_start();

// Reads the pads and hands what changed to the event filter as key presses, once it is
// installed. Called from pump_events.
void pad_pump();

// How the pads are read, for their tests: a press counts only after being let go once when
// held at the first reading; a direction held this long counts as stuck and is passed over
// until it is let go; an axis counts as pushed beyond the first threshold and let go within
// the second.
constexpr Uint32 pad_stuck_ms = 5000;
constexpr int pad_axis_pushed = 16384;
constexpr int pad_axis_centred = 8192;
