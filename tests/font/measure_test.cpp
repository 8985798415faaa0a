// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring font strips: marker runs, height, transparent colour, and the strip limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "font/font.h"
#include "strip.h"

namespace {

// Builds strips from a text pattern, lets InitFont2 measure them and checks the run count,
// CharPos, the height and the colour key. The parameterised cases settle where a marker run begins
// and ends. The limit tests cover a strip with more runs than the font keeps and a font that has
// no surface, which ends the process.
struct MeasureCase {
    const char* name;
    std::string marker_row;
    std::vector<int> charpos;  // CharPos of the runs found; runs = size / 2
};

class Measure : public testing::TestWithParam<MeasureCase> {};

TEST_P(Measure, FindsTheMarkerRuns) {
    const MeasureCase& c = GetParam();
    FontInfo font{};
    font.Surface = make_strip(c.marker_row);
    InitFont2(&font);
    EXPECT_EQ(font.runs, static_cast<int>(c.charpos.size() / 2));
    // Only the expected entries are compared, so for a strip without runs the count above is the
    // real check.
    EXPECT_EQ(std::vector<int>(font.CharPos.begin(), font.CharPos.begin() + c.charpos.size()),
              c.charpos);
    EXPECT_EQ(font.h, 4);
    EXPECT_TRUE(font.Surface->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(font.Surface->format->colorkey, strip_key);
    SDL_FreeSurface(font.Surface);
}

// A pair holds a run's first column and the column after it. A run at the right edge has no column
// after it and closes on the last one: in the 13 columns of TwoPixelRuns the third run gives 11,
// 12 and not 11, 13.
INSTANTIATE_TEST_SUITE_P(
    Strips, Measure,
    testing::Values(MeasureCase{"OnePixelRuns", "M..M...M.", {0, 1, 3, 4, 7, 8}},
                    MeasureCase{"TwoPixelRuns", "MM...MM....MM", {0, 2, 5, 7, 11, 12}},
                    MeasureCase{"RunAtRightEdgeClosesAtLastColumn", ".MM..MMM", {1, 3, 5, 7}},
                    MeasureCase{"OnePixelRunAtRightEdge", "M..M", {0, 1, 3, 3}},
                    MeasureCase{"HalfTransparentMagentaIsNoMarker", "mm...mm...mm", {}},
                    MeasureCase{"MixedRunEndsAtFaintPixel", "MMm..M", {0, 2, 5, 5}},
                    MeasureCase{"NoMarkers", "..........", {}}),
    [](const auto& p) { return std::string(p.param.name); });

// Kept global so that the sanitizers would see any write past the font.
FontInfo many_runs{};

TEST(MeasureLimits, StripWithMoreThan256RunsKeepsTheFirst256) {
    std::string row;
    // Run i covers column 2 * i alone, giving the pair 2 * i, 2 * i + 1; the last run kept, number
    // 255, therefore holds 510 and 511.
    for (int i = 0; i < 300; ++i) row += "M.";
    many_runs.Surface = make_strip(row);
    InitFont2(&many_runs);
    EXPECT_EQ(many_runs.runs, 256);
    EXPECT_EQ(many_runs.CharPos[510], 510);
    EXPECT_EQ(many_runs.CharPos[511], 511);
    EXPECT_EQ(many_runs.h, 4);
    // Every character measures and draws without leaving CharPos.
    std::string all;
    // Starts at 1 because a zero byte would end the C string.
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    EXPECT_EQ(TextWidth2(&many_runs, all.c_str()), 1 + 223);  // the space and 33..255
    SDL_Surface* target = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 8, 32, 0, 0, 0, 0);
    PutString2(target, &many_runs, 0, 0, all.c_str());
    SDL_FreeSurface(target);
    SDL_FreeSurface(many_runs.Surface);
}

TEST(MeasureLimits, FontWithoutPictureExitsWithStatus1) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FontInfo font{};
    // EXPECT_EXIT runs the call in a child process, so the exit leaves this test alive for the
    // second check.
    EXPECT_EXIT(InitFont2(&font), testing::ExitedWithCode(1), "^The font has not been loaded!\n$");
    EXPECT_EXIT(InitFont(nullptr), testing::ExitedWithCode(1), "^The font has not been loaded!\n$");
}

}  // namespace
