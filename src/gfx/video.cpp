// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/video.h"

#include <cstdio>
#include <cstdlib>

#include "gfx/pump.h"
#ifdef __EMSCRIPTEN__
#include "gfx/web/page.h"
#endif

int display_scale = 1;
SDL_Surface* Screen = nullptr;
SDL_Surface* Display = nullptr;
SDL_Surface* BackBuffer = nullptr;
SDL_Surface* FadeBuffer = nullptr;

// A 320x240 surface with the given flags in the pixel format of another, without alpha.
static SDL_Surface* surface_like(const SDL_Surface* like, Uint32 flags) {
    const SDL_PixelFormat* f = like->format;
    return SDL_CreateRGBSurface(flags, screen_width, screen_height, f->BitsPerPixel, f->Rmask,
                                f->Gmask, f->Bmask, 0);
}

// The screen that the game draws into when the window is larger: the display's format and,
// with a palette, its colours, so that its pixels can be copied into the window as they are.
static SDL_Surface* scaled_screen() {
    SDL_Surface* s = surface_like(Display, SDL_SWSURFACE);
    const SDL_Palette* p = Display->format->palette;
    if (s != nullptr && p != nullptr) SDL_SetColors(s, p->colors, 0, p->ncolors);
    return s;
}

// The video drivers SDL would choose from by itself, in its own order, less the ones that
// draw ASCII art in the terminal (aalib, caca) or nothing at all (dummy).
static const char* const display_drivers[] = {"x11",   "dga",      "nanox", "ipod", "qtopia",
                                              "wscons", "fbcon",   "directfb", "ps2gs", "ps3",
                                              "ggi",   "vgl",      "svgalib"};

// Starts SDL's video. A driver named in SDL_VIDEODRIVER is used as it is; otherwise the
// first display driver that works, and with none the game ends: a terminal is no display.
static void init_video() {
    const char* named = getenv("SDL_VIDEODRIVER");
    if (named != nullptr && named[0] != '\0') {
        if (SDL_Init(SDL_INIT_VIDEO) < 0) ComplainAndExit();
        return;
    }
    for (const char* driver : display_drivers) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
        unsetenv("SDL_VIDEODRIVER");
        if (started) return;
    }
    fprintf(stderr,
            "no display: neither an X display nor a framebuffer console could be opened "
            "(SDL_VIDEODRIVER names a driver to use)\n");
    exit(1);
}

void init_SDL(int fullscreen) {
    catch_quit_signals();  // before SDL starts, which would end the process inside the handler
    init_video();
    if (SDL_Init(SDL_INIT_TIMER) < 0) ComplainAndExit();  // the thinking animation's clock
    atexit(SDL_Quit);

#ifdef __EMSCRIPTEN__
    // The page blows the canvas up itself and gives the pointer in the canvas's pixels.
    const int page = display_scale;
    display_scale = 1;
#endif
    const int scale = display_scale < 1 ? 1 : display_scale;
    Display = SDL_SetVideoMode(screen_width * scale, screen_height * scale, 0,
                               fullscreen ? SDL_FULLSCREEN : 0);
    if (Display == nullptr) ComplainAndExit();
#ifdef __EMSCRIPTEN__
    page_scale(page);  // after the mode, which sets the canvas's size of its own
#endif
    Screen = scale == 1 ? Display : scaled_screen();
    if (Screen == nullptr) ComplainAndExit();

    BackBuffer = surface_like(Screen, Screen->flags);
    if (BackBuffer == nullptr) fprintf(stderr, "ERROR: Couldn't create BackBuffer: %s\n", SDL_GetError());
    FadeBuffer = surface_like(Screen, Screen->flags);
    if (FadeBuffer == nullptr) fprintf(stderr, "ERROR: Couldn't create FadeBuffer: %s\n", SDL_GetError());
}

void ComplainAndExit() {
    fprintf(stderr, "Problem: %s\n", SDL_GetError());
    exit(1);
}

void lock() {
    if (Screen != nullptr && SDL_MUSTLOCK(Screen)) SDL_LockSurface(Screen);
}

void unlock() {
    if (Screen != nullptr && SDL_MUSTLOCK(Screen)) SDL_UnlockSurface(Screen);
}

void WindowToScreen(int* x, int* y) {
    if (display_scale <= 1) return;
    *x /= display_scale;
    *y /= display_scale;
}

void GetPointer(int* x, int* y) {
    SDL_GetMouseState(x, y);
    WindowToScreen(x, y);
}
