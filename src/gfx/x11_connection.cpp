// SPDX-License-Identifier: GPL-3.0-or-later
// Kept apart from the video layer's globals, one of which Xlib's own Display would hide.
#include "gfx/x11_connection.h"

#ifdef GLIMMERWICK_X11
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

// SDL's connection for the window's events (it draws through a second one).
Display* event_display() {
    if (SDL_GetVideoSurface() == nullptr) return nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

}  // namespace

int x11_event_descriptor() {
    Display* x = event_display();
    return x == nullptr ? -1 : ConnectionNumber(x);
}

bool x11_events_queued() {
    Display* x = event_display();
    return x != nullptr && XEventsQueued(x, QueuedAlready) > 0;
}
#else
int x11_event_descriptor() {
    return -1;
}

bool x11_events_queued() {
    return false;
}
#endif
