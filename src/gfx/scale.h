// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scale: every pixel of the 320x240 screen shows as a block of
// display_scale x display_scale pixels, set before init_SDL.
#pragma once

#include <SDL.h>

constexpr int display_scale_max = 9;  // a 3840x2160 screen's height holds nine
constexpr int scale_auto = -1;        // the largest that fits the screen
// Before init_SDL the scale asked for: 0 when none was, scale_auto, or 1 to
// display_scale_max. From init_SDL on, the scale in use, 1 to display_scale_max.
extern int display_scale;

// Shows these areas of Screen in the window: at scale 1 they go to the display as they are;
// otherwise each is blown up into Display first (an area inside another one only once).
void UpdateScreenRects(int count, SDL_Rect* rects);
