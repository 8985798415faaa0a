// SPDX-License-Identifier: GPL-3.0-or-later
// Building the font fuzzer's strips. This file is compiled without the fuzzer's coverage
// instrumentation: its loops say nothing about the code under test and only slow runs down.
#include "strip.h"

#include <cstring>

namespace {

// Writes one pixel value in the surface's own format (the surface is unlocked software).
void put(SDL_Surface* s, int x, int y, Uint32 v) {
    Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
        case 1:
            *p = static_cast<Uint8>(v);
            break;
        case 2: {
            const Uint16 w = static_cast<Uint16>(v);
            memcpy(p, &w, 2);
            break;
        }
        case 3: {
            const Uint8 b[3] = {Uint8(v), Uint8(v >> 8), Uint8(v >> 16)};
            memcpy(p, b, 3);
            break;
        }
        default:
            memcpy(p, &v, 4);
            break;
    }
}

}  // namespace

SDL_Surface* make_strip(int w, int h, int mode, const std::string& stretches,
                        const std::string& body) {
    static constexpr int depths[] = {8, 16, 24, 32};
    const int depth = depths[mode & 3];
    Uint32 rm = 0, gm = 0, bm = 0, am = 0;
    if (depth == 16) {
        rm = 0xf800;
        gm = 0x07e0;
        bm = 0x001f;
    }
    if (depth >= 24) {
        rm = 0xff0000;
        gm = 0x00ff00;
        bm = 0x0000ff;
    }
    if (depth == 32 && (mode & 4)) am = 0xff000000;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, depth, rm, gm, bm, am);
    if (s == nullptr) return nullptr;
    if (depth == 8) {
        // A palette in which magenta exists, so that markers can be found.
        SDL_Color pal[256];
        for (int i = 0; i < 256; i++) pal[i] = {Uint8(i), Uint8(255 - i), Uint8(i * 7), 0};
        pal[200] = {255, 0, 255, 0};
        SDL_SetColors(s, pal, 0, 256);
    }
    const Uint32 marker = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    const Uint32 faint = SDL_MapRGBA(s->format, 255, 0, 255, 128);  // not a marker

    size_t j = 0;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            Uint32 v = 0;
            if (!body.empty()) {
                const Uint8 b = static_cast<Uint8>(body[j++ % body.size()]);
                v = b == 0xfe ? marker : b * 0x01010101u;
            }
            put(s, x, y, v);
        }
    }
    int x = 0;
    for (size_t i = 0; i < stretches.size() && x < w && h > 0; i++) {
        const auto b = static_cast<Uint8>(stretches[i]);
        const Uint32 v = (mode & 8)     ? b * 0x01010101u
                         : (b & 3) == 0 ? marker
                         : (b & 3) == 1 ? faint
                         : (b & 3) == 2 ? 0u
                                        : ~0u;
        for (int k = 0; k <= (b >> 2) && x < w; k++, x++) put(s, x, 0, v);
    }
    return s;
}
