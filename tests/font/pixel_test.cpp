// SPDX-License-Identifier: GPL-3.0-or-later
// Reading pixels in every pixel size, rows found through the pitch, and positions outside.
#include "font/pixel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Checks GetPixel against software surfaces whose bytes the tests set themselves. One group writes
// a single known pixel and reads it back in 8, 16, 24 and 32 bits; the other asks for positions
// off the surface and expects 0 together with one message on standard error.
struct PixelCase {
    int bits;
    Uint32 rmask, gmask, bmask;
    Uint32 value;  // the pixel written at (2, 1)
};

class ReadPixel : public testing::TestWithParam<PixelCase> {};

TEST_P(ReadPixel, ReadsTheRawValueAtItsRowAndColumn) {
    const PixelCase& c = GetParam();
    // 3 columns wide, so that the pitch is padded beyond the width for small pixels.
    SDL_Surface* s =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 3, c.bits, c.rmask, c.gmask, c.bmask, 0);
    ASSERT_NE(s, nullptr);
    // Fills the padding too. Any other pixel then reads as repeated 0x11 bytes, which matches no
    // case's value, so a wrong row or column shows up.
    std::memset(s->pixels, 0x11, s->pitch * s->h);
    const int bpp = s->format->BytesPerPixel;
    // At 24 bits a row has 9 bytes of pixels but a pitch of 12, so the pixel starts at 12 + 6 =
    // 18; counting by width would give 15.
    Uint8* p = static_cast<Uint8*>(s->pixels) + 1 * s->pitch + 2 * bpp;
    std::memcpy(p, &c.value, bpp);  // little-endian: the low bytes of the value
    EXPECT_EQ(GetPixel(s, 2, 1), c.value);
    EXPECT_NE(GetPixel(s, 2, 0), c.value);
    EXPECT_NE(GetPixel(s, 1, 1), c.value);
    SDL_FreeSurface(s);
}

// The two 24-bit cases swap the red and blue masks: the raw value must come back whatever the
// masks say.
INSTANTIATE_TEST_SUITE_P(Sizes, ReadPixel,
                         testing::Values(PixelCase{8, 0, 0, 0, 0xa7},
                                         PixelCase{16, 0xf800, 0x07e0, 0x001f, 0xbeef},
                                         PixelCase{24, 0xff0000, 0x00ff00, 0x0000ff, 0x123456},
                                         PixelCase{24, 0x0000ff, 0x00ff00, 0xff0000, 0x654321},
                                         PixelCase{32, 0xff0000, 0x00ff00, 0x0000ff, 0xdeadbeef}));

struct OutsideCase {
    int x, y;
    const char* words;
};

class ReadOutside : public testing::TestWithParam<OutsideCase> {};

TEST_P(ReadOutside, ReportsAndReadsNothing) {
    const OutsideCase& c = GetParam();
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 2, 32, 0xff0000, 0xff00, 0xff, 0);
    // White everywhere, so a result of 0 cannot have come from a pixel of the surface.
    SDL_FillRect(s, nullptr, 0xffffff);
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetPixel(s, c.x, c.y), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("FONT ERROR: ") + c.words +
                  " in GetPixel. Please report this fault to glimmerwick-bugs@example.org\n");
    SDL_FreeSurface(s);
}

// On the 4x2 surface, x = 4 and y = 2 are the first positions outside. With both wrong, as in (-1,
// 5), only x is reported.
INSTANTIATE_TEST_SUITE_P(Positions, ReadOutside,
                         testing::Values(OutsideCase{-1, 0, "x too small"},
                                         OutsideCase{4, 0, "x too big"},
                                         OutsideCase{-1, 5, "x too small"},
                                         OutsideCase{0, -1, "y too small"},
                                         OutsideCase{3, 2, "y too big"}));

}  // namespace
