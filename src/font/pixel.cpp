// SPDX-License-Identifier: GPL-3.0-or-later
#include "font/pixel.h"

#include <cstdio>

// Checks a position against the surface, then finds the pixel's bytes and returns them as one
// value in the surface's own format, comparable with SDL_MapRGB results for that format. A surface
// that needs locking must be locked by the caller.
const char* const font_bug_address = "glimmerwick-bugs@example.org";

// Prints the line for a position outside the surface.
static void font_error(const char* what) {
    fprintf(stderr, "FONT ERROR: %s in GetPixel. Please report this fault to %s\n", what,
            font_bug_address);
}

// True when (X, Y) lies inside the surface; otherwise says which bound it broke.
static bool inside(const SDL_Surface* Surface, Sint32 X, Sint32 Y) {
    // x is tested before y, so a position wrong in both reports only x.
    if (X < 0) {
        font_error("x too small");
    } else if (X >= Surface->w) {
        font_error("x too big");
    } else if (Y < 0) {
        font_error("y too small");
    } else if (Y >= Surface->h) {
        font_error("y too big");
    } else {
        return true;
    }
    return false;
}

Uint32 GetPixel(SDL_Surface* Surface, Sint32 X, Sint32 Y) {
    // The null test comes first because inside reads w and h; a null surface yields 0 without a
    // message.
    if (Surface == nullptr || !inside(Surface, X, Y)) return 0;
    const SDL_PixelFormat* f = Surface->format;
    const int bpp = f->BytesPerPixel;
    // pitch counts bytes per row, padding included: with pitch 304 and 3 bytes per pixel, (2, 1)
    // lies at 304 + 6 = 310.
    const Uint8* p = static_cast<const Uint8*>(Surface->pixels) + Y * Surface->pitch + X * bpp;
    switch (bpp) {
        case 1:
            return *p;
        case 2:
            return *reinterpret_cast<const Uint16*>(p);
        case 3:
            // Read bytewise, since a 32-bit read would take in a byte of the next pixel; an Rshift
            // of 16 takes red from p[2].
            return SDL_MapRGB(Surface->format, p[f->Rshift / 8], p[f->Gshift / 8],
                              p[f->Bshift / 8]);
        case 4:
            return *reinterpret_cast<const Uint32*>(p);
        default:
            return 0xffffffffu;
    }
}
