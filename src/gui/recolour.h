// SPDX-License-Identifier: GPL-3.0-or-later
// Making the white piece set from the black one, pixel by pixel.
#pragma once

#include <SDL.h>

// A copy of the picture in inverted greys with the alpha unchanged: each pixel becomes the
// grey (765 - r - g - b) / 3. The argument is left as it is.
SDL_Surface* White(SDL_Surface* surf);

// Writes one pixel value in the surface's format at (X, Y), which must lie inside it.
// Nothing is written when the surface needs locking and cannot be locked.
void Putpix(SDL_Surface* surf, Sint32 X, Sint32 Y, Uint32 pixel);
