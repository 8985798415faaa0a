// SPDX-License-Identifier: GPL-3.0-or-later
// The video mode, the screen surface and the two full-screen off-screen buffers.
#pragma once

#include <SDL.h>

#include "gfx/scale.h"

// The screen size is fixed: the video mode, both buffers and the blit position test use it.
constexpr int screen_width = 320;
constexpr int screen_height = 240;

extern SDL_Surface* Screen;      // the 320x240 screen; all visible drawing goes here
extern SDL_Surface* Display;     // the window's surface: Screen itself at scale 1, else larger
extern SDL_Surface* BackBuffer;  // a clean full-screen picture: fade target, restore source
extern SDL_Surface* FadeBuffer;  // the old picture during a cross-fade

// How the desktop knows the window: its class (X's WM_CLASS) and the picture in the data
// folder that it shows as the window's icon. Set before init_SDL; null leaves them alone.
extern const char* window_class;
extern const char* window_icon;

// Starts SDL's video (and no timers of SDL's: gfx/ticker.h), opens the mode (full screen when
// fullscreen is non-0) and creates both buffers. The mode is 320x240 with Screen as the display
// surface; with a scale above 1 it is that many times larger and Screen is a 320x240 surface in its
// format. The scale is display_scale's, as scale_for chooses it for the screen at hand; an asked
// one that does not fit is cut, with a line on standard error. A buffer that cannot be created is
// reported and left null. With no driver named in SDL_VIDEODRIVER and no display to draw on, ends
// the process with status 1 ("no display:
// ...") rather than drawing in the terminal. Takes the quit signals first
// (catch_quit_signals).
void init_SDL(int fullscreen);

// Switches between the window and the full screen, each at the scale it would have been
// opened at, keeping the picture; does nothing where the display has no windows. Called
// while no drawing is under way (pump_events does it when asked).
void SwitchFullScreen();

// The scale of the window: the one in use, or while the full screen is shown the one the
// window comes back at. Before init_SDL, display_scale as asked.
int window_scale();

// Where Screen's picture starts in the window: 0, 0 unless the window was resized to a size
// that its largest whole scale does not fill (the picture is then centred on black).
extern int display_x, display_y;

// Makes the window w x h (asked by the desktop: a resize or a maximisation), the picture at
// the largest whole scale that fits it, centred on black; keeps the picture. A side shorter
// than the screen's is made the screen's. Nothing on the full screen or for the size the
// window has. Called while no drawing is under way
// (pump_events does it when asked).
void ResizeWindow(int w, int h);

// The screen pixel that a window position shows; a position left of or above the picture
// gives a pixel far off the screen, that no press hits.
void WindowToScreen(int* x, int* y);

// The pointer's position in screen pixels.
void GetPointer(int* x, int* y);

// Reports SDL's last error on standard error and ends the process with status 1.
[[noreturn]] void ComplainAndExit();

// Lock and unlock the screen around direct pixel access, when SDL says it must be locked.
void lock();
void unlock();
