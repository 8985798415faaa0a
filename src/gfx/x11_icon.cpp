// SPDX-License-Identifier: GPL-3.0-or-later
// Kept apart from the video layer's globals, one of which Xlib's own Display would hide.
#include "gfx/x11_icon.h"

#ifdef GLIMMERWICK_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

// Width, height, then the ARGB pixels, each in a long, as the property is defined.
void x11_colour_icon(SDL_Surface* icon) {
    constexpr int side_max = 128;
    if (icon->w > side_max || icon->h > side_max) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) return;
    SDL_Surface* argb = SDL_CreateRGBSurface(SDL_SWSURFACE, icon->w, icon->h, 32, 0x00ff0000,
                                             0x0000ff00, 0x000000ff, 0xff000000);
    if (argb == nullptr) return;
    SDL_SetAlpha(icon, 0, 0);  // copies the alpha as it is
    SDL_BlitSurface(icon, nullptr, argb, nullptr);
    static unsigned long longs[2 + side_max * side_max];
    longs[0] = static_cast<unsigned long>(argb->w);
    longs[1] = static_cast<unsigned long>(argb->h);
    for (int y = 0; y < argb->h; y++) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        for (int x = 0; x < argb->w; x++) longs[2 + y * argb->w + x] = row[x];
    }
    const int n = 2 + argb->w * argb->h;
    SDL_FreeSurface(argb);
    info.info.x11.lock_func();
    Display* x = info.info.x11.display;
    XChangeProperty(x, info.info.x11.wmwindow, XInternAtom(x, "_NET_WM_ICON", False), XA_CARDINAL,
                    32, PropModeReplace, reinterpret_cast<unsigned char*>(longs), n);
    XFlush(x);
    info.info.x11.unlock_func();
}
#else
void x11_colour_icon(SDL_Surface*) {}
#endif
