// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one pixel of a surface in its own pixel format.
#pragma once

#include <SDL.h>

// The address that a report of a fault in the pixel reader should go to.
extern const char* const font_bug_address;

// The raw pixel value at (X, Y). A position outside the surface is reported on standard
// output and yields 0 without reading the pixels.
Uint32 GetPixel(SDL_Surface* Surface, Sint32 X, Sint32 Y);
