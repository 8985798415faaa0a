// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scale: every pixel of the 320x240 screen shows as a block of
// display_scale x display_scale pixels. Set before init_SDL; nothing here needs SDL.
#pragma once

constexpr int display_scale_max = 4;
extern int display_scale;  // 1 to display_scale_max
