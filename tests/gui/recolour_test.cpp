// SPDX-License-Identifier: GPL-3.0-or-later
// The white piece set: inverted greys with the outline (alpha) kept; writing pixels.
#include "gui/recolour.h"

#include <gtest/gtest.h>

#include <cstring>

#include "font/pixel.h"
#include "gfx/video.h"
#include "gfx_test_util.h"

namespace {

struct Rgba {
    Uint8 r, g, b, a;
};

// A pixel before and after White. The grey is the average of the three inverted channels, with the
// fraction dropped, and the alpha passes through.
struct WhiteCase {
    Rgba in, out;
};

class WhiteTest : public testing::TestWithParam<WhiteCase> {
   protected:
    void SetUp() override { init_SDL(0); }  // the dummy's 8-bit screen: White works in 32 bits
};

TEST_P(WhiteTest, TurnsEachPixelIntoTheInvertedGreyWithItsAlpha) {
    const WhiteCase& c = GetParam();
    SDL_Surface* piece = make_argb(3, 2);
    SDL_SetAlpha(piece, SDL_SRCALPHA, 255);
    // The packed pixel is kept so that the source surface can be compared with it after the call.
    const Uint32 in = SDL_MapRGBA(piece->format, c.in.r, c.in.g, c.in.b, c.in.a);
    SDL_FillRect(piece, nullptr, in);

    SDL_Surface* white = White(piece);
    ASSERT_NE(white, nullptr);
    // White must return a new surface: the source is still read below, and the two are freed
    // separately.
    ASSERT_NE(white, piece);
    EXPECT_EQ(white->w, 3);
    EXPECT_EQ(white->h, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            Rgba got;
            SDL_GetRGBA(GetPixel(white, x, y), white->format, &got.r, &got.g, &got.b, &got.a);
            EXPECT_EQ(got.a, c.out.a) << x << "," << y;
            if (c.out.a != 0) {  // colour under full transparency does not matter
                EXPECT_EQ(got.r, c.out.r);
                EXPECT_EQ(got.g, c.out.g);
                EXPECT_EQ(got.b, c.out.b);
            }
            EXPECT_EQ(pixel32(piece, x, y), in);  // the black piece is left as it was
        }
    }
    SDL_FreeSurface(white);
    SDL_FreeSurface(piece);
}

// For 100, 150, 200 the sum is 450, and (765 - 450) / 3 gives 105 in all three channels.
INSTANTIATE_TEST_SUITE_P(Pixels, WhiteTest,
                         testing::Values(WhiteCase{{0, 0, 0, 255}, {255, 255, 255, 255}},
                                         WhiteCase{{255, 255, 255, 255}, {0, 0, 0, 255}},
                                         WhiteCase{{10, 20, 31, 255},
                                                   {234, 234, 234, 255}},  // 234.67, cut
                                         WhiteCase{{100, 150, 200, 128}, {105, 105, 105, 128}},
                                         WhiteCase{{0, 0, 0, 0}, {0, 0, 0, 0}},
                                         WhiteCase{{200, 10, 10, 0}, {0, 0, 0, 0}}));

TEST(WhiteCopy, RecoloursEveryPixelByItsOwnValue) {
    init_SDL(0);
    SDL_Surface* piece = make_argb(4, 3);
    // Each pixel gets its own colour and each row its own alpha (0, 85, 170), so a result taken
    // from the wrong pixel shows. The largest values, 180 and 160, still fit a byte.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            set_pixel32(piece, x, y, SDL_MapRGBA(piece->format, 60 * x, 80 * y, 0, 85 * y));
    SDL_Surface* white = White(piece);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(GetPixel(white, x, y), white->format, &r, &g, &b, &a);
            // The same rule as in the cases above, with blue at 0: the pixel at 3, 2 gives (765 -
            // 180 - 160) / 3 = 141, cut from 141.67.
            const int grey = (765 - 60 * x - 80 * y) / 3;
            // The top row has alpha 0, and its grey is checked here all the same.
            EXPECT_EQ(r, grey) << x << "," << y;
            EXPECT_EQ(b, grey);
            EXPECT_EQ(a, 85 * y);
        }
    }
    SDL_FreeSurface(white);
    SDL_FreeSurface(piece);
}

// A surface layout and the raw pixel value to write. The 8-bit case leaves its masks at 0 because
// its pixels are palette indexes.
struct PutpixCase {
    int bits;
    Uint32 rmask, gmask, bmask;
    Uint32 value;
};

class PutpixTest : public testing::TestWithParam<PutpixCase> {};

TEST_P(PutpixTest, WritesOnePixelAtItsRowAndColumnOnly) {
    const PutpixCase& c = GetParam();
    SDL_Surface* s =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 3, c.bits, c.rmask, c.gmask, c.bmask, 0);
    ASSERT_NE(s, nullptr);
    // Every byte is filled, row padding included, so that a stray write stands out from the
    // background.
    std::memset(s->pixels, 0x11, s->pitch * s->h);
    // Column and row differ on purpose: if Putpix alone swapped them, the value would land on 1, 2
    // and the loop below would find it.
    Putpix(s, 2, 1, c.value);
    EXPECT_EQ(GetPixel(s, 2, 1), c.value);
    // What the fill reads as depends on the pixel size, 0x11 at 8 bits and 0x1111 at 16, so it is
    // read back from a pixel that was not written.
    const Uint32 untouched = GetPixel(s, 0, 0);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 2 && y == 1) continue;
            EXPECT_EQ(GetPixel(s, x, y), untouched) << x << "," << y;
        }
    }
    SDL_FreeSurface(s);
}

// The two 24-bit cases have red and blue masks exchanged; the raw value must come back unchanged
// in either order. Each value fits its depth and differs from the fill.
INSTANTIATE_TEST_SUITE_P(Sizes, PutpixTest,
                         testing::Values(PutpixCase{8, 0, 0, 0, 0xa7},
                                         PutpixCase{16, 0xf800, 0x07e0, 0x001f, 0xbeef},
                                         PutpixCase{24, 0xff0000, 0x00ff00, 0x0000ff, 0x123456},
                                         PutpixCase{24, 0x0000ff, 0x00ff00, 0xff0000, 0x654321},
                                         PutpixCase{32, 0xff0000, 0x00ff00, 0x0000ff, 0xdeadbeef}));

}  // namespace
