// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing onto the screen with the position test and clipping, the back buffer, and the
// dirty-rectangle list with its limit.
#include "gfx/blit.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/video.h"
#include "gfx_test_util.h"

namespace {

// A picture whose every column has its own colour, so that the drawn part can be told.
SDL_Surface* column_coded(int w, int h) {
    SDL_Surface* s = make_argb(w, h);
    // Green holds 0x10 plus the column and blue the row, so column 5, row 9 is 0xff001509.
    // Starting at 0x10 keeps every picture pixel different from the black screen. The row has to
    // stay below 256, or it would run into the green part.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) set_pixel32(s, x, y, 0xff000000u | (0x10u + x) << 8 | y);
    return s;
}

// Starts each test with a black screen and an empty dirty list. Both are globals, and the tests
// count rectangles from zero and take any colour on the screen as drawn by the call under test.
class BlitTest : public testing::Test {
   protected:
    void SetUp() override {
        open_video32();
        SDL_FillRect(Screen, nullptr, 0);
        blitrects_num = 0;
    }
};

// One position with everything expected of it. For a refused position rects is 0 and drawn is not
// looked at.
struct BlitCase {
    int x, y, w, h;
    const char* output;  // what Blit prints
    int rects;           // dirty rectangles it records
    SDL_Rect drawn;      // the recorded area, when it records one
};

class BlitPosition : public BlitTest, public testing::WithParamInterface<BlitCase> {};

TEST_P(BlitPosition, RefusesOrClipsAndRecordsTheDrawnArea) {
    const BlitCase& c = GetParam();
    SDL_Surface* pic = column_coded(c.w, c.h);
    testing::internal::CaptureStderr();
    Blit(c.x, c.y, pic);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.output);
    // Has to stop the test on a mismatch, because the first rectangle is read next.
    ASSERT_EQ(blitrects_num, c.rects);
    if (c.rects == 1) {
        const SDL_Rect& r = blitrects[0];
        EXPECT_EQ(r.x, c.drawn.x);
        EXPECT_EQ(r.y, c.drawn.y);
        EXPECT_EQ(r.w, c.drawn.w);
        EXPECT_EQ(r.h, c.drawn.h);
        // blitrect keeps the area left after clipping, not the one asked for.
        EXPECT_EQ(blitrect.x, r.x);
        EXPECT_EQ(blitrect.w, r.w);
        // Every screen pixel inside the area shows the matching picture pixel, none outside.
        int drawn = 0;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 320; ++x) {
                const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                // Subtracting the asked position, not the clipped one, finds the matching picture
                // pixel: at x = -5, screen column 0 must show picture column 5. The mask leaves
                // the top byte out of the comparison.
                const Uint32 want = inside ? pixel32(pic, x - c.x, y - c.y) & 0xffffff : 0;
                if ((pixel32(Screen, x, y) & 0xffffff) != want) ADD_FAILURE() << x << "," << y;
                drawn += inside;
            }
        }
        // Only pixels on the screen were counted, so a recorded area that reached beyond the edge
        // would give a smaller number than its width times height.
        EXPECT_EQ(drawn, r.w * r.h);
    } else {
        // A refused picture must leave no trace, not even the part that would have fitted.
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) ASSERT_EQ(pixel32(Screen, x, y) & 0xffffff, 0u);
    }
    SDL_FreeSurface(pic);
}

// The lower limit depends on the picture: with a width of 30, -30 is accepted with an empty area
// and -31 is refused. The upper limit is the screen's size: 319 still shows one column, 320 is
// refused. Clipping at the far corner leaves 320 - 300 = 20 by 240 - 225 = 15 pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlitPosition,
    testing::Values(BlitCase{10, 20, 30, 30, "", 1, {10, 20, 30, 30}},
                    BlitCase{319, 0, 30, 30, "", 1, {319, 0, 1, 30}},
                    BlitCase{-5, 0, 30, 30, "", 1, {0, 0, 25, 30}},
                    BlitCase{300, 225, 30, 30, "", 1, {300, 225, 20, 15}},
                    BlitCase{
                        -30, 0, 30, 30, "", 1, {0, 0, 0, 0}},  // passes the test, draws nothing
                    BlitCase{0, -30, 30, 30, "", 1, {0, 0, 0, 0}},
                    BlitCase{-31, 0, 30, 30, "WRONG BLIT: Xpos is too small! - -31\n", 0, {}},
                    BlitCase{320, 0, 30, 30, "WRONG BLIT: Xpos is too big! - 320\n", 0, {}},
                    BlitCase{0, -100, 30, 30, "WRONG BLIT: Ypos is too small!\n - -100", 0, {}},
                    BlitCase{0, 240, 30, 30, "WRONG BLIT: Ypos is too big! - 240\n", 0, {}},
                    // x is tested before y, small before big
                    BlitCase{-31, 500, 30, 30, "WRONG BLIT: Xpos is too small! - -31\n", 0, {}},
                    BlitCase{400, -100, 30, 30, "WRONG BLIT: Xpos is too big! - 400\n", 0, {}},
                    BlitCase{0, -31, 30, 30, "WRONG BLIT: Ypos is too small!\n - -31", 0, {}}));

TEST_F(BlitTest, BlitToBBDrawsIntoBackBufferOnlyAndTestsNoPosition) {
    SDL_FillRect(BackBuffer, nullptr, 0);
    SDL_Surface* pic = column_coded(30, 30);
    testing::internal::CaptureStderr();
    // The first picture hangs over the lower left corner and the second lies wholly off the right
    // side. Blit would refuse the second with a message; here both pass silently.
    BlitToBB(-5, 230, pic);
    BlitToBB(400, 0, pic);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(blitrects_num, 0);
    // The corner pixel comes from picture column 0 + 5 = 5 and row 239 - 230 = 9.
    EXPECT_EQ(pixel32(BackBuffer, 0, 239) & 0xffffff, pixel32(pic, 5, 9) & 0xffffff);
    EXPECT_EQ(pixel32(Screen, 0, 239), 0u);
    SDL_FreeSurface(pic);
}

TEST_F(BlitTest, BlitToBBLeavesAMissingBackBufferAlone) {
    // The back buffer is a shared global, so the pointer is kept and put back before the test
    // ends.
    SDL_Surface* kept = BackBuffer;
    BackBuffer = nullptr;
    SDL_Surface* pic = column_coded(3, 3);
    BlitToBB(1, 2, pic);
    // The target position is still written to blitrect although there is nothing to draw into.
    EXPECT_EQ(blitrect.x, 1);
    EXPECT_EQ(blitrect.y, 2);
    BackBuffer = kept;
    SDL_FreeSurface(pic);
}

TEST_F(BlitTest, DirtyListHolds297AndDropsThe298thWithAFlush) {
    testing::internal::CaptureStderr();
    // The x values run from 0 to 296 without wrapping or touching the right edge, so a stored x
    // tells which call it came from.
    for (int i = 0; i < 297; ++i) AddThisRect(SDL_Rect{static_cast<Sint16>(i % 300), 1, 1, 1});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(blitrects_num, 297);
    EXPECT_EQ(blitrects[296].x, 296);

    testing::internal::CaptureStderr();
    // With 297 entries in place, one more prints the message and leaves the list empty: the new
    // rectangle is not kept either. The next call fills the list from the start again.
    AddThisRect(SDL_Rect{5, 6, 7, 8});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Too many blits!\n");
    EXPECT_EQ(blitrects_num, 0);

    AddThisRect(SDL_Rect{9, 9, 9, 9});
    EXPECT_EQ(blitrects_num, 1);
    Update();
    EXPECT_EQ(blitrects_num, 0);
    Update();  // an empty push is harmless
    EXPECT_EQ(blitrects_num, 0);
}

// A rectangle as handed to AddThisRect and as it must stand in the list.
struct ClipCase {
    SDL_Rect given, stored;
};

class DirtyClip : public BlitTest, public testing::WithParamInterface<ClipCase> {};

TEST_P(DirtyClip, AreasAreKeptInsideTheScreen) {
    AddThisRect(GetParam().given);
    ASSERT_EQ(blitrects_num, 1);
    const SDL_Rect& r = blitrects[0];
    const SDL_Rect& want = GetParam().stored;
    EXPECT_EQ(r.x, want.x);
    EXPECT_EQ(r.y, want.y);
    EXPECT_EQ(r.w, want.w);
    EXPECT_EQ(r.h, want.h);
}

// Cutting at the left or top shortens the area as well as moving it: x = -10 with width 30 becomes
// 0 with 20. An area wholly to the right is still recorded, with x pulled back to 320 and no
// width, while its height stays 5.
INSTANTIATE_TEST_SUITE_P(Cases, DirtyClip,
                         testing::Values(ClipCase{{15, 40, 25, 25}, {15, 40, 25, 25}},
                                         ClipCase{{300, 230, 50, 50}, {300, 230, 20, 10}},
                                         ClipCase{{-10, -5, 30, 30}, {0, 0, 20, 25}},
                                         ClipCase{{400, 10, 5, 5}, {320, 10, 0, 5}}));

}  // namespace
