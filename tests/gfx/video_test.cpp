// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the video mode and buffers, and the fatal error exit.
#include "gfx/video.h"

#include <gtest/gtest.h>

namespace {

// The parameter is what init_SDL is given: 0 for a window, 1 for the full screen.
class InitSdl : public testing::TestWithParam<int> {};

TEST_P(InitSdl, OpensTheModeAndBuffersInTheScreenFormat) {
    const int fullscreen = GetParam();
    init_SDL(fullscreen);
    ASSERT_NE(Screen, nullptr);
    EXPECT_EQ(Screen->w, 320);
    EXPECT_EQ(Screen->h, 240);
    EXPECT_EQ((Screen->flags & SDL_FULLSCREEN) != 0, fullscreen != 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_TIMER), 0u);  // its thread starts only when needed
    // The same depth and colour masks as Screen let pixels be copied between the surfaces without
    // conversion.
    for (SDL_Surface* buffer : {BackBuffer, FadeBuffer}) {
        ASSERT_NE(buffer, nullptr);
        EXPECT_NE(buffer, Screen);
        EXPECT_EQ(buffer->w, 320);
        EXPECT_EQ(buffer->h, 240);
        EXPECT_EQ(buffer->format->BitsPerPixel, Screen->format->BitsPerPixel);
        EXPECT_EQ(buffer->format->Rmask, Screen->format->Rmask);
        EXPECT_EQ(buffer->format->Gmask, Screen->format->Gmask);
        EXPECT_EQ(buffer->format->Bmask, Screen->format->Bmask);
        EXPECT_EQ(buffer->format->Amask, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowAndFullScreen, InitSdl, testing::Values(0, 1));

TEST(ComplainAndExit, ReportsSdlErrorAndExitsWithStatus1) {
    // This style starts the test binary anew for the child, so threads left by earlier tests
    // cannot disturb it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The error is set in the child process only; the anchors make the pattern cover all that it
    // writes to stderr.
    EXPECT_EXIT(
        {
            SDL_SetError("the display went away");
            ComplainAndExit();
        },
        testing::ExitedWithCode(1), "^Problem: the display went away\n$");
}

}  // namespace
