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

void init_SDL(int fullscreen) {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) ComplainAndExit();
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
