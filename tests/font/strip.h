// SPDX-License-Identifier: GPL-3.0-or-later
// Font strips made in memory for the tests.
#pragma once

#include <SDL.h>

#include <string>

constexpr Uint32 strip_marker = 0xffff00ffu;        // opaque magenta
constexpr Uint32 strip_faint_marker = 0x80ff00ffu;  // magenta, half transparent
constexpr Uint32 strip_key = 0x0000ff00u;           // the transparent colour, bottom row

// A 32-bit ARGB strip four rows high, blended by its alpha as a loaded picture is. Row 0 follows
// the pattern: 'M' a marker pixel, 'm' a half-transparent magenta one, any other character a plain
// pixel. Rows 1 and 2 hold the column colour of each column (see column_colour), row 3 the
// transparent colour.
SDL_Surface* make_strip(const std::string& marker_row);

// The colour of strip column x in rows 1 and 2.
constexpr Uint32 column_colour(int x) {
    return 0xff000000u | 0x100u * static_cast<Uint32>(x + 1);
}

Uint32 pixel_at(SDL_Surface* s, int x, int y);
