// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap fonts: a font is one picture, a strip of glyphs under a row of marker pixels
// (opaque magenta) that tells where each glyph begins and ends. Glyph k shows the character
// 33 + k; the space has no glyph and is as wide as "!".
#pragma once

#include <SDL.h>

#include <array>

constexpr int font_max_runs = 256;  // marker runs that fit into CharPos

struct FontInfo {
    SDL_Surface* Surface;  // the strip; owned by whoever loaded it
    // For marker run k: CharPos[2k] its first column, CharPos[2k+1] the first column after
    // it (the last column of the strip when the run reaches the right edge).
    std::array<int, 2 * font_max_runs> CharPos;
    int h;     // strip height; glyphs are h - 1 rows high
    int runs;  // marker runs found, at most font_max_runs; glyph k exists when k + 1 < runs
};

extern FontInfo InternalFont;  // the default font, measured by InitFont

// Makes the picture the default font and measures it.
void InitFont(SDL_Surface* Font);

// Measures the strip in Font->Surface: CharPos, h, runs and the transparent colour.
// Ends the process with status 1 when the font has no picture.
void InitFont2(FontInfo* Font);

// Draws text in one line with the default font; x is where the first glyph's own first
// column goes, y the top of the glyphs. Records no dirty rectangle.
void PutString(SDL_Surface* Surface, int x, int y, const char* text);
void PutString2(SDL_Surface* Surface, const FontInfo* Font, int x, int y, const char* text);

// The width that drawing the text advances the pen by. Characters without a glyph draw
// nothing and measure 0.
int TextWidth(const char* text);
int TextWidth2(const FontInfo* Font, const char* text);
