// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing and measuring strings with a strip of 2-pixel marker runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "font/font.h"
#include "strip.h"

namespace {

// Glyph "!" lies in columns 2..4, the double quote in 7..10; every run is 2 pixels wide and
// the last one reaches the right edge. "#" and beyond have no glyph.
const char* const two_pixel_runs = "MM...MM....MM";

// count strip columns from src_x onwards land on target columns from dst_x onwards.
struct Segment {
    int dst_x, src_x, count;
};

struct DrawCase {
    const char* name;
    std::string text;
    int x;
    int width;                      // TextWidth2
    std::vector<Segment> segments;  // in drawing order; later ones cover earlier ones
};

class Draw : public testing::TestWithParam<DrawCase> {
   protected:
    void SetUp() override {
        font.Surface = make_strip(two_pixel_runs);
        InitFont2(&font);
        target = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 8, 32, 0x00ff0000, 0x0000ff00, 0x000000ff,
                                      0xff000000);
        SDL_FillRect(target, nullptr, 0);
    }
    void TearDown() override {
        SDL_FreeSurface(target);
        SDL_FreeSurface(font.Surface);
    }
    FontInfo font{};
    SDL_Surface* target = nullptr;
};

constexpr int text_y = 2;

// The colour without alpha: a blit without per-surface alpha leaves the target's alpha.
Uint32 rgb(Uint32 pixel) {
    return pixel & 0xffffffu;
}

TEST_P(Draw, DrawsEachGlyphHalfARunLeftOfThePenAndAdvancesByItsWidth) {
    const DrawCase& c = GetParam();
    testing::internal::CaptureStderr();
    PutString2(target, &font, c.x, text_y, c.text.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(TextWidth2(&font, c.text.c_str()), c.width);

    // The expected picture: glyph rows 1 and 2 of the strip on target rows y and y + 1; the
    // strip's bottom row is transparent, so nothing else changes.
    std::vector<Uint32> want(320, 0);
    for (const Segment& s : c.segments)
        for (int i = 0; i < s.count; ++i)
            if (s.dst_x + i >= 0 && s.dst_x + i < 320)
                want[s.dst_x + i] = column_colour(s.src_x + i);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool glyph_row = y == text_y || y == text_y + 1;
            ASSERT_EQ(rgb(pixel_at(target, x, y)), glyph_row ? rgb(want[x]) : 0u)
                << "x " << x << " y " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Strings, Draw,
    testing::Values(DrawCase{"Empty", "", 10, 0, {}}, DrawCase{"TwoSpaces", "  ", 10, 6, {}},
                    DrawCase{"Exclamation", "!", 10, 3, {{9, 1, 5}}},
                    DrawCase{"Quote", "\"", 10, 4, {{9, 6, 5}}},
                    DrawCase{"PenAdvancesByGlyphWidth", "!\"", 10, 7, {{9, 1, 5}, {12, 6, 5}}},
                    DrawCase{"SpaceIsAsWideAsExclamation", " !", 10, 6, {{12, 1, 5}}},
                    DrawCase{"NoGlyphDrawsAndMeasuresNothing", "#\x01\x1f\x7f\xff", 10, 0, {}},
                    DrawCase{"NoGlyphBetweenGlyphs", "!#!", 10, 6, {{9, 1, 5}, {12, 1, 5}}},
                    DrawCase{"ClippedAtLeftEdge", "!", 0, 3, {{-1, 1, 5}}},
                    DrawCase{"ClippedAtRightEdge", "\"", 318, 4, {{317, 6, 5}}},
                    DrawCase{"WhollyRightOfTarget", "!\"", 330, 7, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DefaultFont, ShortFormsUseTheFontOfInitFont) {
    SDL_Surface* strip = make_strip(two_pixel_runs);
    InitFont(strip);
    EXPECT_EQ(InternalFont.Surface, strip);
    EXPECT_EQ(InternalFont.runs, 3);
    EXPECT_EQ(TextWidth("!\" !"), 3 + 4 + 3 + 3);
    SDL_Surface* target = SDL_CreateRGBSurface(SDL_SWSURFACE, 20, 4, 32, 0x00ff0000, 0x0000ff00,
                                               0x000000ff, 0xff000000);
    SDL_FillRect(target, nullptr, 0);
    PutString(target, 5, 0, "\"");
    EXPECT_EQ(rgb(pixel_at(target, 4, 0)), rgb(column_colour(6)));
    EXPECT_EQ(rgb(pixel_at(target, 8, 1)), rgb(column_colour(10)));
    EXPECT_EQ(rgb(pixel_at(target, 9, 0)), 0u);
    EXPECT_EQ(rgb(pixel_at(target, 4, 2)), 0u);  // the bottom row is transparent
    SDL_FreeSurface(target);
}

}  // namespace
