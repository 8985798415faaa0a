// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a piece code.
#include "gui/pictures.h"

#include <gtest/gtest.h>

namespace {

// Stand-ins for the pictures: only their addresses are compared.
SDL_Surface fake[12];

// A piece code and the picture expected for it, or null where the code names no piece.
struct FigurCase {
    int figur;
    SDL_Surface* want;
};

class FigurPic : public testing::TestWithParam<FigurCase> {
   protected:
    // Each pair holds the black picture first and the white one second, so even places in fake are
    // black and odd ones white.
    void SetUp() override {
        bauer = {&fake[0], &fake[1]};
        laeufer = {&fake[2], &fake[3]};
        springer = {&fake[4], &fake[5]};
        turm = {&fake[6], &fake[7]};
        dame = {&fake[8], &fake[9]};
        koenig = {&fake[10], &fake[11]};
    }
};

TEST_P(FigurPic, ChoosesByMagnitudeAndColour) {
    EXPECT_EQ(figur_pic(GetParam().figur), GetParam().want);
}

// The sign picks the colour: -3 gives fake[4], the black springer, and 3 gives fake[5], the white
// one. Code 0 and the codes just beyond the six kinds, 7 and -7, give null.
INSTANTIATE_TEST_SUITE_P(Codes, FigurPic,
                         testing::Values(FigurCase{-6, &fake[10]}, FigurCase{6, &fake[11]},
                                         FigurCase{3, &fake[5]}, FigurCase{-3, &fake[4]},
                                         FigurCase{1, &fake[1]}, FigurCase{-1, &fake[0]},
                                         FigurCase{2, &fake[3]}, FigurCase{-4, &fake[6]},
                                         FigurCase{5, &fake[9]}, FigurCase{-5, &fake[8]},
                                         FigurCase{0, nullptr}, FigurCase{7, nullptr},
                                         FigurCase{-7, nullptr}));

}  // namespace
