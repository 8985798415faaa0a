// SPDX-License-Identifier: GPL-3.0-or-later
// The cross-fade: its end picture and its duration by the clock.
#include "gfx/fade.h"

#include <gtest/gtest.h>

#include "gfx/blit.h"
#include "gfx/video.h"
#include "gfx_test_util.h"

namespace {

class FadeTest : public testing::Test {
   protected:
    void SetUp() override {
        open_video32();
        blitrects_num = 0;
        // Old picture: a red screen. New picture in BackBuffer: blue with a green stripe.
        SDL_FillRect(Screen, nullptr, SDL_MapRGB(Screen->format, 255, 0, 0));
        SDL_FillRect(BackBuffer, nullptr, SDL_MapRGB(BackBuffer->format, 0, 0, 255));
        SDL_Rect stripe = {100, 0, 20, 240};
        SDL_FillRect(BackBuffer, &stripe, SDL_MapRGB(BackBuffer->format, 0, 255, 0));
        blitrect = SDL_Rect{0, 0, 320, 240};
    }

    // Runs the fade; returns its wall-clock duration in milliseconds and, in *waited, how
    // much of it this thread spent waiting for a processor on a busy machine.
    static Uint32 timed_fade(float speed, double* waited = nullptr) {
        testing::internal::CaptureStderr();  // a fast display fills the dirty list often
        const double wait_before = run_queue_wait_ms();
        const Uint32 start = SDL_GetTicks();
        FadeScreen(speed);
        const Uint32 took = SDL_GetTicks() - start;
        if (waited) *waited = run_queue_wait_ms() - wait_before;
        testing::internal::GetCapturedStderr();
        return took;
    }
};

struct FadeCase {
    float speed;
    Uint32 least_ms, most_ms;
};

class FadeDuration : public FadeTest, public testing::WithParamInterface<FadeCase> {};

TEST_P(FadeDuration, LastsTheClockTimeAndEndsOnTheBackBufferPicture) {
    const FadeCase& c = GetParam();
    double waited = 0;
    const Uint32 took = timed_fade(c.speed, &waited);
    EXPECT_GE(took, c.least_ms);
    // Past its time the fade runs at most one more step; a busy machine may hold it longer.
    EXPECT_LE(took - waited, c.most_ms) << took << " ms, " << waited << " of them waiting";

    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(pixel32(Screen, x, y) & 0xffffff, pixel32(BackBuffer, x, y) & 0xffffff)
                << x << "," << y;
    EXPECT_EQ(BackBuffer->flags & SDL_SRCALPHA, 0u);  // blits opaquely again
    EXPECT_LE(blitrects_num, 297);
    EXPECT_EQ(blitrect.w, 320);
    EXPECT_EQ(blitrect.h, 240);
}

// Generous bounds: this is a clock test, and sanitizer builds draw slowly.
INSTANTIATE_TEST_SUITE_P(Speeds, FadeDuration,
                         testing::Values(FadeCase{2.0f, 505, 900}, FadeCase{3.0f, 760, 1200},
                                         FadeCase{0.1f, 20, 400}));

TEST_F(FadeTest, WithoutFadeBufferStillEndsOnTheNewPicture) {
    SDL_Surface* kept = FadeBuffer;
    FadeBuffer = nullptr;
    timed_fade(0.2f);
    FadeBuffer = kept;
    EXPECT_EQ(pixel32(Screen, 0, 0) & 0xffffff, 0x0000ffu);
    EXPECT_EQ(pixel32(Screen, 110, 5) & 0xffffff, 0x00ff00u);
}

TEST_F(FadeTest, WithoutBackBufferReturnsAtOnceAndLeavesTheScreen) {
    SDL_Surface* kept = BackBuffer;
    BackBuffer = nullptr;
    double waited = 0;
    const Uint32 took = timed_fade(2.0f, &waited);
    BackBuffer = kept;
    EXPECT_LT(took - waited, 100.0) << took << " ms, " << waited << " of them waiting";
    EXPECT_EQ(pixel32(Screen, 0, 0) & 0xffffff, 0xff0000u);
}

}  // namespace
