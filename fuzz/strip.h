// SPDX-License-Identifier: GPL-3.0-or-later
// The font fuzzer's strip: a w x h software surface of the depth in mode bits 0-1 (8, 16,
// 24, 32; bit 2 adds an alpha channel at 32), filled from body (repeated; 0xfe a marker,
// other bytes greys), then row 0 from the left by the stretch bytes (see font_fuzz.cpp).
// Null when SDL refuses the size.
#pragma once

#include <SDL.h>

#include <string>

SDL_Surface* make_strip(int w, int h, int mode, const std::string& stretches,
                        const std::string& body);
