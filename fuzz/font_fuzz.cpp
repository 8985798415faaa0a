// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing the font renderer: a strip of any size, depth and marker row, measured with
// InitFont2 (and InitFont), then any text drawn onto a 320x240 screen and measured.
//
// Input, from the front (a short input reads as zeros):
//   u16 width, u8 height (mod 65), u8 mode, i16 pen x, i16 pen y,
//   u8 text length and the text, u8 stretch count and one byte per stretch of row 0,
//   then the bytes that fill the pixels, repeated.
// mode: bits 0-1 depth 8/16/24/32, bit 2 an alpha channel (32 bits), bit 3 raw row 0 (the
// stretch bytes are pixel values), bit 4 pen position times 3 (beyond 16-bit coordinates),
// bit 5 a wide strip (width mod 16384, else mod 1024).
// A stretch byte b: (b >> 2) + 1 columns of marker (b & 3 == 0), semi-transparent magenta
// (1), value 0 (2) or all bits set (3). A body byte 0xfe is a marker, others are greys.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "font/font.h"
#include "font/pixel.h"
#include "strip.h"

namespace {

SDL_Surface* screen = nullptr;

// SDL refuses pitches beyond 16 bits (16383 columns at 32 bits per pixel); a cap on the
// pixels keeps one run fast.
constexpr int max_width = 16383;
constexpr int max_height = 64;
constexpr long max_pixels = 1L << 16;

void fail(const char* what) {
    fprintf(stderr, "font_fuzz: %s\n", what);
    abort();
}

// Reads the input from the front; past its end everything is zero.
struct reader {
    const uint8_t* p;
    size_t n;
    uint8_t u8() {
        if (n == 0) return 0;
        n--;
        return *p++;
    }
    int u16() {
        const int lo = u8();
        return lo | (u8() << 8);
    }
    int i16() { return static_cast<int16_t>(static_cast<uint16_t>(u16())); }
    std::string bytes(size_t len) {
        len = std::min(len, n);
        std::string s(reinterpret_cast<const char*>(p), len);
        p += len;
        n -= len;
        return s;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) fail(SDL_GetError());
    screen = SDL_SetVideoMode(320, 240, 32, 0);
    if (screen == nullptr) fail(SDL_GetError());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    reader in{data, size};
    const int w_bytes = in.u16();
    int h = in.u8() % (max_height + 1);
    const int mode = in.u8();
    const int w = w_bytes % ((mode & 32) ? max_width + 1 : 1024);
    if (w > 0 && static_cast<long>(w) * h > max_pixels) h = static_cast<int>(max_pixels / w);
    const int scale = (mode & 16) ? 3 : 1;
    const int px = in.i16() * scale;
    const int py = in.i16() * scale;
    const std::string text = in.bytes(in.u8());
    const std::string stretches = in.bytes(in.u8());
    const std::string body = in.bytes(in.n);

    SDL_Surface* s = make_strip(w, h, mode, stretches, body);
    if (s == nullptr) return 0;

    FontInfo font{};
    font.Surface = s;
    InitFont2(&font);
    if (font.runs < 0 || font.runs > font_max_runs) fail("impossible number of marker runs");
    if (font.h != h) fail("height not taken from the strip");
    for (int i = 0; i < 2 * font.runs; i++) {
        if (font.CharPos[i] < 0 || font.CharPos[i] >= w) fail("marker position off the strip");
        if (i > 0 && font.CharPos[i] < font.CharPos[i - 1]) fail("marker positions out of order");
    }

    const int width = TextWidth2(&font, text.c_str());
    if (width < 0) fail("negative text width");
    PutString2(screen, &font, px, py, text.c_str());
    PutString2(screen, &font, 0, 0, text.c_str());

    // The same strip as the default font measures and draws the same.
    InitFont(s);
    if (TextWidth(text.c_str()) != width) fail("default font measures differently");
    PutString(screen, px, py, text.c_str());
    InternalFont = {};

    SDL_FreeSurface(s);
    return 0;
}
