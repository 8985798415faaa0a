// SPDX-License-Identifier: GPL-3.0-or-later
// Kept apart from the video layer's globals, one of which Xlib's own Display would hide.
#include "gfx/x11_window.h"

#ifdef GLIMMERWICK_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

XErrorHandler earlier = nullptr;

// Whether the X window is one of the game's own (the one the desktop sees, or SDL's inside).
bool own_window(XID w) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) return false;
    return w == info.info.x11.wmwindow || w == info.info.x11.window;
}

// Only copies SDL's window numbers and compares: no call of Xlib inside its error handler.
int pass_over_gone_window(Display* x, XErrorEvent* e) {
    if ((e->error_code == BadWindow || e->error_code == BadDrawable) && own_window(e->resourceid)) {
        return 0;  // the window was destroyed, which the filter hears of (window_destroyed)
    }
    return earlier != nullptr ? earlier(x, e) : 0;
}

}  // namespace

void x11_watch_window() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) return;
    static bool watching = false;
    if (!watching) {
        watching = true;
        earlier = XSetErrorHandler(pass_over_gone_window);
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool window_destroyed(const SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT || event->syswm.msg == nullptr) return false;
    const SDL_SysWMmsg& m = *event->syswm.msg;
    if (m.subsystem != SDL_SYSWM_X11 || m.event.xevent.type != DestroyNotify) return false;
    return own_window(m.event.xevent.xdestroywindow.window);
}
#else
void x11_watch_window() {}
bool window_destroyed(const SDL_Event*) {
    return false;
}
#endif
