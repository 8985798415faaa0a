// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/video.h"

#include <cstdio>
#include <cstdlib>

SDL_Surface* Screen = nullptr;
SDL_Surface* BackBuffer = nullptr;
SDL_Surface* FadeBuffer = nullptr;

// A full-screen surface in the screen's pixel format, without an alpha channel.
static SDL_Surface* screen_like_buffer() {
    const SDL_PixelFormat* f = Screen->format;
    return SDL_CreateRGBSurface(Screen->flags, screen_width, screen_height, f->BitsPerPixel,
                                f->Rmask, f->Gmask, f->Bmask, 0);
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
    init_video();
    if (SDL_Init(SDL_INIT_TIMER) < 0) ComplainAndExit();  // the thinking animation's clock
    atexit(SDL_Quit);

    Screen = SDL_SetVideoMode(screen_width, screen_height, 0, fullscreen ? SDL_FULLSCREEN : 0);
    if (Screen == nullptr) ComplainAndExit();

    BackBuffer = screen_like_buffer();
    if (BackBuffer == nullptr) fprintf(stderr, "ERROR: Couldn't create BackBuffer: %s\n", SDL_GetError());
    FadeBuffer = screen_like_buffer();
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
