// SPDX-License-Identifier: GPL-3.0-or-later
#include "strip.h"

// Makes the font strips and reads single pixels back. Both pixel helpers step by pitch and four
// bytes without checking bounds, so they need a 32-bit surface and a position on it.
Uint32 pixel_at(SDL_Surface* s, int x, int y) {
    return *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

static void put(SDL_Surface* s, int x, int y, Uint32 v) {
    *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4) = v;
}

// The caller owns the surface and frees it; its width is the pattern's length.
SDL_Surface* make_strip(const std::string& marker_row) {
    const int w = static_cast<int>(marker_row.size());
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, 4, 32, 0x00ff0000, 0x0000ff00,
                                          0x000000ff, 0xff000000);
    for (int x = 0; x < w; ++x) {
        const char m = marker_row[x];
        put(s, x, 0, m == 'M' ? strip_marker : m == 'm' ? strip_faint_marker : 0xff202020u);
        put(s, x, 1, column_colour(x));
        put(s, x, 2, column_colour(x));
        put(s, x, 3, strip_key);
    }
    return s;
}
