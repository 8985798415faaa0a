// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scale: every pixel of the 320x240 screen shows as a block of
// display_scale x display_scale pixels, set before init_SDL.
#pragma once

#include <SDL.h>

constexpr int display_scale_max = 4;
extern int display_scale;  // 1 to display_scale_max

// Shows these areas of Screen in the window: at scale 1 they go to the display as they are;
// otherwise each is blown up into Display first (an area inside another one only once).
void UpdateScreenRects(int count, SDL_Rect* rects);
