// SPDX-License-Identifier: GPL-3.0-or-later
// A window destroyed under the game (by a window manager that dies, or a session that ends)
// told from one asked to close, under X.
#pragma once

#include <SDL.h>

// Once the mode is set: the window system's own events reach the event filter, and X's
// errors saying that the game's window is gone (drawn into, or closed by SDL at the end,
// after it was destroyed) are passed over rather than ending the process. Nothing on other
// displays.
void x11_watch_window();

// Whether an event that reached the filter says that the game's window was destroyed; false
// for any other.
bool window_destroyed(const SDL_Event* event);
