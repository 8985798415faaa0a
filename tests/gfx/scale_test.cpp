// SPDX-License-Identifier: GPL-3.0-or-later
// The scaled window: blown-up areas, pointer positions mapped back, the mode it opens.
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/video.h"

namespace {

// A byte of the screen's pattern: different from its neighbours and from the marker.
Uint8 muster(int x, int y, int k) {
    // The remainder is at most 250, so no pattern byte can equal the marker, 0xfe (254). One step
    // in x, y or k shifts the value by 7, 13 or 5 modulo 251, so a pixel or byte copied from one
    // place off shows up.
    return static_cast<Uint8>((x * 7 + y * 13 + k * 5) % 251);
}
constexpr Uint8 marker = 0xfe;

class ScaledScreen : public testing::TestWithParam<int> {
   protected:
    void TearDown() override {
        // The surface from SDL_SetVideoMode belongs to SDL and must not be freed here; Screen is
        // freed only when it is a surface of its own.
        if (Screen != Display) SDL_FreeSurface(Screen);
        // These are globals shared with the other tests, so no stale pointer or scale may outlive
        // the case.
        Screen = Display = nullptr;
        display_scale = 1;
    }
};

TEST_P(ScaledScreen, BlowsUpTheGivenAreasOnly) {
    const int depth = GetParam();
    constexpr int s = 3;
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    display_scale = s;
    Display = SDL_SetVideoMode(320 * s, 240 * s, depth, 0);
    ASSERT_NE(Display, nullptr) << SDL_GetError();
    const SDL_PixelFormat* f = Display->format;
    ASSERT_EQ(f->BitsPerPixel, depth);
    // Taking the depth and masks from Display gives both surfaces the same pixel layout, which
    // lets the check below compare raw bytes.
    Screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, depth, f->Rmask, f->Gmask, f->Bmask, 0);
    ASSERT_NE(Screen, nullptr);
    const int bpp = f->BytesPerPixel;
    auto* screen = static_cast<Uint8*>(Screen->pixels);
    for (int y = 0; y < 240; y++) {
        // Here x counts bytes, not pixels: at 4 bytes a pixel, x = 9 is byte 1 of pixel 2.
        for (int x = 0; x < 320 * bpp; x++)
            screen[y * Screen->pitch + x] = muster(x / bpp, y, x % bpp);
    }
    std::memset(Display->pixels, marker, static_cast<size_t>(Display->pitch) * Display->h);

    // A piece's square, an area inside it, one reaching off the screen, an empty one.
    SDL_Rect rects[] = {{10, 20, 30, 40}, {15, 25, 5, 5}, {300, 230, 50, 50}, {5, 5, 0, 0}};
    UpdateScreenRects(4, rects);
    // The right and bottom edges lie outside, so a rectangle of zero width or height contains no
    // point.
    const auto in = [](int x, int y, const SDL_Rect& r) {
        return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
    };
    const auto* display = static_cast<const Uint8*>(Display->pixels);
    int gezeigt = 0;
    for (int y = 0; y < 240 * s; y++) {
        for (int x = 0; x < 320 * s; x++) {
            // Two rectangles are enough: rects[1] lies inside rects[0], and rects[3] is empty.
            const bool pushed = in(x / s, y / s, rects[0]) || in(x / s, y / s, rects[2]);
            gezeigt += pushed;
            for (int k = 0; k < bpp; k++) {
                const Uint8 soll = pushed ? muster(x / s, y / s, k) : marker;
                ASSERT_EQ(display[y * Display->pitch + x * bpp + k], soll) << x << "," << y;
            }
        }
    }
    // The third area is cut at the screen's edge from 50x50 to 20x10. That makes 1200 + 200 screen
    // pixels, each shown as 3x3: 12600 window pixels.
    EXPECT_EQ(gezeigt, (30 * 40 + 20 * 10) * s * s);
}

INSTANTIATE_TEST_SUITE_P(EveryDepth, ScaledScreen, testing::Values(8, 16, 24, 32));

TEST(WindowToScreen, EveryBlockIsOneScreenPixel) {
    struct fall {
        int scale, x, y, sx, sy;
    };
    // Positions round down to their block: at scale 3, 677 is the last column of block 225 and 678
    // the first of 226. The 959, 719 case is the window's last pixel.
    const fall faelle[] = {
        {1, 225, 90, 225, 90},   {3, 677, 270, 225, 90}, {3, 678, 272, 226, 90},
        {3, 959, 719, 319, 239}, {2, 0, 1, 0, 0},        {4, 1279, 4, 319, 1},
    };
    for (const auto& f : faelle) {
        display_scale = f.scale;
        int x = f.x, y = f.y;
        WindowToScreen(&x, &y);
        EXPECT_EQ(x, f.sx) << f.scale << " " << f.x;
        EXPECT_EQ(y, f.sy) << f.scale << " " << f.y;
    }
    display_scale = 1;
}

// A window the desktop makes smaller than the screen along either side: the picture is
// still shown whole, at scale 1 from the window's top left corner, and nothing is drawn
// outside the window's surface.
TEST(ResizeWindow, BelowTheScreensSizeThePictureStaysWhole) {
    // Every size is short on at least one side; the long side of 1000 must not raise the scale.
    const struct { int w, h; } sizes[] = {{200, 150}, {1000, 200}, {200, 1000}, {319, 239}};
    display_scale = 1;
    init_SDL(0);
    for (const auto& size : sizes) {
        ResizeWindow(size.w, size.h);
        ASSERT_NE(Display, nullptr);
        EXPECT_EQ(display_scale, 1) << size.w << "x" << size.h;
        EXPECT_GE(display_x, 0) << size.w << "x" << size.h;
        EXPECT_GE(display_y, 0) << size.w << "x" << size.h;
        // The picture's right edge, offset included, has to fit the surface.
        EXPECT_GE(Display->w, display_x + 320) << size.w << "x" << size.h;
        EXPECT_GE(Display->h, display_y + 240) << size.w << "x" << size.h;
    }
    display_scale = 1;
    display_x = display_y = 0;
}

TEST(InitSdlScaled, OpensALargerModeAndAScreenInItsFormat) {
    display_scale = 2;
    init_SDL(0);
    ASSERT_NE(Display, nullptr);
    ASSERT_NE(Screen, Display);
    EXPECT_EQ(Display->w, 640);
    EXPECT_EQ(Display->h, 480);
    EXPECT_EQ(Screen->w, 320);
    EXPECT_EQ(Screen->h, 240);
    EXPECT_EQ(Screen->format->BitsPerPixel, Display->format->BitsPerPixel);
    EXPECT_EQ(Screen->format->Rmask, Display->format->Rmask);
    // Only a palettised mode has colours to compare; there, equal indices show equal colours only
    // if the palettes match.
    if (Display->format->palette != nullptr) {
        const SDL_Palette* p = Display->format->palette;
        ASSERT_NE(Screen->format->palette, nullptr);
        EXPECT_EQ(
            std::memcmp(Screen->format->palette->colors, p->colors, sizeof(SDL_Color) * p->ncolors),
            0);
    }
    ASSERT_NE(BackBuffer, nullptr);
    // The back buffer keeps the unscaled size, like Screen.
    EXPECT_EQ(BackBuffer->w, 320);
    EXPECT_EQ(BackBuffer->format->BitsPerPixel, Screen->format->BitsPerPixel);
    display_scale = 1;
}

}  // namespace
