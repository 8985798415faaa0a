// SPDX-License-Identifier: GPL-3.0-or-later
// The scale a window or the full screen gets on screens of several sizes.
#include "gfx/screen_fit.h"

#include <gtest/gtest.h>

#include "gfx/scale.h"

namespace {

// A desktop whose full-screen modes are only its own size, as on a virtual X server.
screen_facts_t desktop(int w, int h, bool small_mode = false) {
    return {w, h, w, h, small_mode || (w == 320 && h == 240), true};
}

TEST(ScaleFor, WindowsAndFullScreensOnScreensOfEverySize) {
    struct fall {
        int asked, full;
        screen_facts_t screen;
        int scale;
    };
    const fall faelle[] = {
        // No scale asked: a window of 1 wherever, as always.
        {0, 0, desktop(3840, 2160), 1},
        {0, 0, desktop(320, 240), 1},
        // auto: the largest window that leaves room for a panel and a title bar.
        {scale_auto, 0, desktop(320, 240), 1},
        {scale_auto, 0, desktop(640, 480), 1},
        {scale_auto, 0, desktop(1024, 768), 3},
        {scale_auto, 0, desktop(1280, 1024), 4},
        {scale_auto, 0, desktop(1920, 1080), 4},
        {scale_auto, 0, desktop(2560, 1440), 5},
        {scale_auto, 0, desktop(3840, 2160), 8},
        {scale_auto, 0, desktop(7680, 4320), display_scale_max},
        // An asked scale that fits is kept; a larger one is cut to the largest that does.
        {2, 0, desktop(1024, 768), 2},
        {3, 0, desktop(1024, 768), 3},
        {4, 0, desktop(1024, 768), 3},
        {9, 0, desktop(1920, 1080), 4},
        {3, 0, desktop(320, 240), 1},
        // The full screen keeps a 320x240 mode where there is one, and fills the screen
        // where there is none.
        {0, 1, desktop(320, 240), 1},
        {scale_auto, 1, desktop(1024, 768, true), 1},
        {0, 1, desktop(1024, 768), 3},
        {scale_auto, 1, desktop(1024, 768), 3},
        {0, 1, desktop(1920, 1080), 4},
        {0, 1, desktop(3840, 2160), 9},
        {3, 1, desktop(320, 240), 1},
        {3, 1, desktop(1920, 1080), 3},
        {4, 1, desktop(1024, 768), 3},
        // A larger full-screen mode than the desktop's own counts.
        {3, 1, {320, 240, 1024, 768, true, true}, 3},
        // A screen of no known size cuts nothing.
        {4, 0, {0, 0, 0, 0, true, false}, 4},
        {scale_auto, 0, {0, 0, 0, 0, true, false}, 1},
        {scale_auto, 1, {0, 0, 0, 0, false, false}, 1},
    };
    for (const fall& f : faelle) {
        EXPECT_EQ(scale_for(f.asked, f.full, f.screen), f.scale)
            << "asked " << f.asked << (f.full ? " full screen " : " window ") << f.screen.desk_w
            << "x" << f.screen.desk_h;
    }
}

}  // namespace
