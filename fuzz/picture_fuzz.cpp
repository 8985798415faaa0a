// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing picture loading as the game does it: any bytes read from memory by ReadPicture
// (the reading of LoadImage, with its tests of the format, the size and the pixel data),
// converted with SDL_DisplayFormatAlpha, the white piece made with White, both drawn onto
// the screen.
//
// The checksums of a PNG's chunks are put right before loading, so that a mutated picture
// is read for its content instead of being turned away for its checksum.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "font/pixel.h"
#include "gfx/image.h"
#include "gfx/video.h"
#include "gui/recolour.h"

namespace {

// Pictures larger than this (the board, 320x240, is not) are loaded and converted but not
// recoloured, to keep one run short; what White does with a pixel does not depend on the size.
constexpr long max_recolour_pixels = 1L << 17;

void fail(const char* what) {
    fprintf(stderr, "picture_fuzz: %s\n", what);
    abort();
}

// White keeps the size and the alpha of every pixel and writes its inverted grey.
void check_white(SDL_Surface* from, SDL_Surface* to) {
    if (to->w != from->w || to->h != from->h) fail("White changed the size");
    for (int y = 0; y < from->h; y++) {
        for (int x = 0; x < from->w; x++) {
            Uint8 r, g, b, a, r2, g2, b2, a2;
            SDL_GetRGBA(GetPixel(from, x, y), from->format, &r, &g, &b, &a);
            SDL_GetRGBA(GetPixel(to, x, y), to->format, &r2, &g2, &b2, &a2);
            const int grey = (765 - r - g - b) / 3;
            if (a2 != a) fail("White changed the alpha");
            if (r2 != grey || g2 != grey || b2 != grey) fail("White wrote another colour");
        }
    }
}

Uint32 crc32(const Uint8* p, size_t n) {
    static const std::vector<Uint32> table = [] {
        std::vector<Uint32> t(256);
        for (Uint32 i = 0; i < 256; i++) {
            Uint32 c = i;
            for (int k = 0; k < 8; k++) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    Uint32 c = 0xffffffffu;
    for (size_t i = 0; i < n; i++) c = table[(c ^ p[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

Uint32 be32(const Uint8* p) {
    return Uint32(p[0]) << 24 | Uint32(p[1]) << 16 | Uint32(p[2]) << 8 | p[3];
}

// Rewrites the checksum of every whole chunk of a PNG.
void fix_png_checksums(std::vector<Uint8>& png) {
    static constexpr Uint8 signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (png.size() < 8 || memcmp(png.data(), signature, 8) != 0) return;
    size_t at = 8;
    while (png.size() - at >= 12) {
        const size_t len = be32(&png[at]);
        if (len > png.size() - at - 12) break;
        const Uint32 crc = crc32(&png[at + 4], len + 4);
        for (int k = 0; k < 4; k++) png[at + 8 + len + k] = static_cast<Uint8>(crc >> (24 - 8 * k));
        at += 12 + len;
    }
}

}  // namespace

// A picture header may ask for more memory than there is: the allocation fails and the
// picture is not loaded, as without the sanitizer.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) fail(SDL_GetError());
    Screen = SDL_SetVideoMode(320, 240, 32, 0);
    if (Screen == nullptr) fail(SDL_GetError());
    IMG_Init(IMG_INIT_PNG);  // keeps the decoder loaded
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<Uint8> bytes(data, data + size);
    fix_png_checksums(bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return 0;
    const picture_read_t read = ReadPicture(rw, font_strip_max_w, picture_max);
    if (read.pic == nullptr) {
        if (read.why == nullptr) fail("no picture and no reason");
        return 0;
    }
    SDL_Surface* loaded = read.pic;
    SDL_Surface* picture = SDL_DisplayFormatAlpha(loaded);
    SDL_FreeSurface(loaded);
    if (picture == nullptr) return 0;
    if (picture->format->BitsPerPixel != 32) fail("display format without 32 bits");

    if (static_cast<long>(picture->w) * picture->h <= max_recolour_pixels) {
        SDL_Surface* white = White(picture);
        check_white(picture, white);
        SDL_Rect at = {-3, 100, 0, 0};
        SDL_BlitSurface(white, nullptr, Screen, &at);
        SDL_FreeSurface(white);
    }
    SDL_Rect at = {300, -2, 0, 0};
    SDL_BlitSurface(picture, nullptr, Screen, &at);
    SDL_FreeSurface(picture);
    return 0;
}
