// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/recolour.h"

#include "font/pixel.h"
#include "gfx/video.h"

// Recolours a picture pixel by pixel on a copy in the display's alpha format. White reads each
// pixel with GetPixel, inverts its average brightness and stores it through Putpix, which handles
// each pixel size. As 765 is 3 * 255, the grey stays within 0 to 255: r 30, g 60, b 90 gives (765
// - 180) / 3 = 195.
SDL_Surface* White(SDL_Surface* surf) {
    SDL_Surface* copy = SDL_DisplayFormatAlpha(surf);
    if (copy == nullptr) ComplainAndExit();
    lock();
    for (int x = 0; x < copy->w; ++x) {
        for (int y = 0; y < copy->h; ++y) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(GetPixel(copy, x, y), copy->format, &r, &g, &b, &a);
            const auto grey = static_cast<Uint8>((765 - r - g - b) / 3);
            Putpix(copy, x, y, SDL_MapRGBA(copy->format, grey, grey, grey, a));
        }
    }
    unlock();
    return copy;
}

void Putpix(SDL_Surface* surf, Sint32 X, Sint32 Y, Uint32 pixel) {
    const bool must_lock = SDL_MUSTLOCK(surf);
    if (must_lock && SDL_LockSurface(surf) < 0) return;
    const SDL_PixelFormat* f = surf->format;
    // pitch is the length of a row in bytes and may include padding, so it cannot be replaced by
    // width times pixel size.
    Uint8* p = static_cast<Uint8*>(surf->pixels) + Y * surf->pitch + X * f->BytesPerPixel;
    switch (f->BytesPerPixel) {
        case 1:
            *p = static_cast<Uint8>(pixel);
            break;
        case 2:
            *reinterpret_cast<Uint16*>(p) = static_cast<Uint16>(pixel);
            break;
        case 3:
            // Three-byte pixels have no integer type of their own, so each channel is stored as
            // one byte: a shift of 16 selects byte 2.
            p[f->Rshift / 8] = static_cast<Uint8>(pixel >> f->Rshift);
            p[f->Gshift / 8] = static_cast<Uint8>(pixel >> f->Gshift);
            p[f->Bshift / 8] = static_cast<Uint8>(pixel >> f->Bshift);
            break;
        case 4:
            *reinterpret_cast<Uint32*>(p) = pixel;
            break;
        default:
            break;
    }
    if (must_lock) SDL_UnlockSurface(surf);
}
