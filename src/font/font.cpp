// SPDX-License-Identifier: GPL-3.0-or-later
#include "font/font.h"

#include <cstdio>
#include <cstdlib>

#include "font/pixel.h"

FontInfo InternalFont = {};

// True when the strip's top-row pixel at column x is a marker: exactly opaque magenta.
static bool is_marker(SDL_Surface* s, Uint32 marker, int x) {
    return GetPixel(s, x, 0) == marker;
}

void InitFont(SDL_Surface* Font) {
    InternalFont.Surface = Font;
    InitFont2(&InternalFont);
}

void InitFont2(FontInfo* Font) {
    if (Font == nullptr || Font->Surface == nullptr) {
        fprintf(stderr, "The font has not been loaded!\n");
        exit(1);
    }
    SDL_Surface* s = Font->Surface;
    const bool locked = SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;

    const Uint32 marker = SDL_MapRGB(s->format, 255, 0, 255);
    Font->CharPos.fill(0);
    int i = 0;
    // Runs beyond the room in CharPos are outside the font and not measured.
    for (int x = 0; x < s->w && i < static_cast<int>(Font->CharPos.size()); ++x) {
        if (!is_marker(s, marker, x)) continue;
        Font->CharPos[i++] = x;
        while (x < s->w - 1 && is_marker(s, marker, x)) ++x;
        Font->CharPos[i++] = x;
    }
    Font->runs = i / 2;

    if (locked) SDL_UnlockSurface(s);
    Font->h = s->h;
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, GetPixel(s, 0, Font->h - 1));
}

// The glyph index of a character, or -1 when the strip has no glyph for it.
static int glyph_of(const FontInfo* Font, unsigned char c) {
    const int k = c - 33;
    return (k >= 0 && k + 1 < Font->runs) ? k : -1;
}

// The width of the space: that of "!", or 0 when the strip has no "!".
static int space_advance(const FontInfo* Font) {
    return Font->runs >= 2 ? Font->CharPos[2] - Font->CharPos[1] : 0;
}

// How far a character moves the pen.
static int advance_of(const FontInfo* Font, unsigned char c) {
    if (c == ' ') return space_advance(Font);
    const int k = glyph_of(Font, c);
    return k < 0 ? 0 : Font->CharPos[2 * k + 2] - Font->CharPos[2 * k + 1];
}

// Draws glyph k with its pen at (x, y): from the middle of marker run k to the middle of
// run k + 1, shifted left by half of run k.
static void draw_glyph(SDL_Surface* Surface, const FontInfo* Font, int k, int x, int y) {
    const auto& cp = Font->CharPos;
    const int src_x = (cp[2 * k] + cp[2 * k + 1]) / 2;
    const int src_w = (cp[2 * k + 2] + cp[2 * k + 3]) / 2 - src_x;
    const int dst_x = x + static_cast<int>(static_cast<float>(cp[2 * k + 1] - cp[2 * k]) * -0.5f);
    SDL_Rect src = {static_cast<Sint16>(src_x), 1, static_cast<Uint16>(src_w),
                    static_cast<Uint16>(Font->h - 1)};
    SDL_Rect dst = {static_cast<Sint16>(dst_x), static_cast<Sint16>(y), src.w, src.h};
    SDL_UpperBlit(Font->Surface, &src, Surface, &dst);  // a failed glyph is skipped
}

void PutString2(SDL_Surface* Surface, const FontInfo* Font, int x, int y, const char* text) {
    if (text == nullptr || Font->Surface == nullptr) return;
    for (const char* p = text; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        const int k = (c == ' ') ? -1 : glyph_of(Font, c);
        if (k >= 0) draw_glyph(Surface, Font, k, x, y);
        x += advance_of(Font, c);
    }
}

int TextWidth2(const FontInfo* Font, const char* text) {
    if (text == nullptr) return 0;
    int width = 0;
    for (const char* p = text; *p != '\0'; ++p)
        width += advance_of(Font, static_cast<unsigned char>(*p));
    return width;
}

void PutString(SDL_Surface* Surface, int x, int y, const char* text) {
    PutString2(Surface, &InternalFont, x, y, text);
}

int TextWidth(const char* text) {
    return TextWidth2(&InternalFont, text);
}
