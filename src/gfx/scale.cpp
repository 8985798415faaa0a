// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the 320x240 screen in a larger window: each changed area is blown up into the
// window's surface, every pixel an N x N block, and only those areas are pushed.
#include "gfx/scale.h"

#include <SDL.h>

#include <array>
#include <cstring>

#include "gfx/blit.h"
#include "gfx/video.h"

int display_scale = 0;

namespace {

struct pixel24 {
    Uint8 b[3];
};

// Copies the area r of from, each pixel s times across, into the rows of to that show it,
// then the first of each block's rows into the other s - 1.
template <typename P>
void blow_up(const SDL_Surface* from, SDL_Surface* to, const SDL_Rect& r, int s) {
    const size_t row_bytes = static_cast<size_t>(r.w) * s * sizeof(P);
    for (int y = r.y; y < r.y + r.h; y++) {
        const auto* src =
            reinterpret_cast<const P*>(static_cast<const Uint8*>(from->pixels) + y * from->pitch) +
            r.x;
        Uint8* first = static_cast<Uint8*>(to->pixels) + (display_y + y * s) * to->pitch +
                       (display_x + r.x * s) * sizeof(P);
        P* d = reinterpret_cast<P*>(first);
        for (int x = 0; x < r.w; x++) {
            for (int k = 0; k < s; k++) *d++ = src[x];
        }
        for (int k = 1; k < s; k++) std::memcpy(first + k * to->pitch, first, row_bytes);
    }
}

void blow_up_area(const SDL_Rect& r, int s) {
    switch (Screen->format->BytesPerPixel) {
        case 1:
            blow_up<Uint8>(Screen, Display, r, s);
            break;
        case 2:
            blow_up<Uint16>(Screen, Display, r, s);
            break;
        case 3:
            blow_up<pixel24>(Screen, Display, r, s);
            break;
        default:
            blow_up<Uint32>(Screen, Display, r, s);
            break;
    }
}

bool inside(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

// True when area i of the list is shown anyway by another one: one that holds it, or an
// equal one earlier in the list.
bool covered(const SDL_Rect* rects, int count, int i) {
    for (int j = 0; j < count; j++) {
        if (j == i || !inside(rects[i], rects[j])) continue;
        if (!inside(rects[j], rects[i]) || j < i) return true;
    }
    return false;
}

}  // namespace

void UpdateScreenRects(int count, SDL_Rect* rects) {
    if (Screen == nullptr) return;
    if (Display == nullptr || Display == Screen) {
        SDL_UpdateRects(Screen, count, rects);
        return;
    }
    const int s = display_scale;
    static_assert(screen_width * display_scale_max <= 65535, "a scaled area must fit SDL_Rect");
    std::array<SDL_Rect, blitrects_slots> shown;
    int n = 0;
    const bool must_lock = SDL_MUSTLOCK(Display);
    if (must_lock && SDL_LockSurface(Display) < 0) return;
    for (int i = 0; i < count; i++) {
        const SDL_Rect r = ClipToScreen(rects[i]);
        if (r.w == 0 || r.h == 0 || covered(rects, count, i)) continue;
        blow_up_area(r, s);
        SDL_Rect big;
        big.x = static_cast<Sint16>(display_x + r.x * s);
        big.y = static_cast<Sint16>(display_y + r.y * s);
        big.w = static_cast<Uint16>(r.w * s);
        big.h = static_cast<Uint16>(r.h * s);
        shown[n++] = big;
        if (n == static_cast<int>(shown.size())) {
            if (must_lock) SDL_UnlockSurface(Display);
            SDL_UpdateRects(Display, n, shown.data());
            n = 0;
            if (must_lock && SDL_LockSurface(Display) < 0) return;
        }
    }
    if (must_lock) SDL_UnlockSurface(Display);
    SDL_UpdateRects(Display, n, shown.data());
}
