// SPDX-License-Identifier: GPL-3.0-or-later
// Which scale a window or the full screen gets on the screen at hand.
#pragma once

// What the display tells before a mode is set. A size of 0 is not known.
struct screen_facts_t {
    int desk_w, desk_h;  // the desktop
    int mode_w, mode_h;  // the largest full-screen mode
    bool small_mode;     // a 320x240 full-screen mode exists (or any size will do)
    bool can_switch;     // windows exist beside the full screen
};

// Height a window leaves to the desktop's panel and its own title bar.
constexpr int desktop_room_h = 48;

// The largest whole scale whose 320x240 picture fits w x h, from 1 to display_scale_max.
int fitting_scale(int w, int h);

// The scale for a window (full 0) or the full screen, asked as display_scale is before
// init_SDL. No scale asked: a window of 1. The full screen keeps a 320x240 mode where there
// is one, unless a number is asked, and otherwise fills the screen; auto fills it too. An
// asked number is cut to what fits.
int scale_for(int asked, int full, const screen_facts_t& facts);

// Asks SDL, whose video is started and has no mode yet.
screen_facts_t read_screen_facts();
