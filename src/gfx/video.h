// SPDX-License-Identifier: GPL-3.0-or-later
// The video mode, the screen surface and the two full-screen off-screen buffers.
#pragma once

#include <SDL.h>

// The screen size is fixed: the video mode, both buffers and the blit position test use it.
constexpr int screen_width = 320;
constexpr int screen_height = 240;

extern SDL_Surface* Screen;      // the display surface; all visible drawing goes here
extern SDL_Surface* BackBuffer;  // a clean full-screen picture: fade target, restore source
extern SDL_Surface* FadeBuffer;  // the old picture during a cross-fade

// Starts SDL's video and timer, opens the 320x240 mode (full screen when fullscreen is
// non-0) and creates both buffers. A buffer that cannot be created is reported and left null.
// With no driver named in SDL_VIDEODRIVER and no display to draw on, ends the process with
// status 1 ("no display: ...") rather than drawing in the terminal.
void init_SDL(int fullscreen);

// Reports SDL's last error on standard error and ends the process with status 1.
[[noreturn]] void ComplainAndExit();

// Lock and unlock the screen around direct pixel access, when SDL says it must be locked.
void lock();
void unlock();
