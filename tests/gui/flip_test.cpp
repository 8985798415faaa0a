// SPDX-License-Identifier: GPL-3.0-or-later
// The board turned for black: squares, margins' labels and a capture's explosion all land on
// the mirrored places of the screen, and nothing changes while white is played or --flip
// is not asked for.
#include "gui/flip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/board.h"
#include "font/pixel.h"
#include "gfx_test_util.h"
#include "gui/geometry.h"
#include "gui/gui.h"
#include "gui/motion.h"
#include "gui/pictures.h"
#include "gui/startup.h"
#include "gui/ui_state.h"

namespace {

// The colour of a pixel, whatever the surface's format.
Uint32 rgb(SDL_Surface* s, int x, int y) {
    Uint8 r, g, b;
    SDL_GetRGB(GetPixel(s, x, y), s->format, &r, &g, &b);
    return static_cast<Uint32>(r) << 16 | g << 8 | b;
}

// Whether the w x h area at (x, y) of a is the same as at (bx, by) of b.
bool gleich(SDL_Surface* a, int x, int y, SDL_Surface* b, int bx, int by, int w, int h) {
    for (int j = 0; j < h; j++) {
        for (int i = 0; i < w; i++) {
            if (rgb(a, x + i, y + j) != rgb(b, bx + i, by + j)) return false;
        }
    }
    return true;
}

// Whether something stands on screen square (c, r): it differs from the background there.
bool besetzt(SDL_Surface* s, int c, int r) {
    const int x = brett_rand + c * SW(), y = brett_rand + r * SH();
    return !gleich(s, x, y, board, x, y, SW(), SH());
}

class Flip : public testing::Test {
   protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(chdir(GLIMMERWICK_SOURCE_DIR), 0);
        init_gui();
        open_video32();
    }
    void SetUp() override {
        newGame();
        allow_timer = 1;
        spiel = 1;
        selected = 0;
    }
    void TearDown() override {
        flip = 0;
        mensch_farbe = weiss;
        spiel = 0;
    }
};

}  // namespace

TEST_F(Flip, OnlyBlackWithTheSwitchTurnsTheBoard) {
    const struct {
        int flip, farbe;
        bool gedreht;
    } faelle[] = {{0, weiss, false}, {0, schwarz, false}, {1, weiss, false}, {1, schwarz, true}};
    for (const auto& f : faelle) {
        flip = f.flip;
        mensch_farbe = f.farbe;
        EXPECT_EQ(board_turned(), f.gedreht);
        const SDL_Rect a1 = feld_rect(0, 7);
        EXPECT_EQ(a1.x, brett_rand + (f.gedreht ? 7 : 0) * SW());
        EXPECT_EQ(a1.y, brett_rand + (f.gedreht ? 0 : 7) * SH());
        EXPECT_EQ(brett_hintergrund() == board, !f.gedreht);
        const zug_t z = zug_auf_bild({4, 6, 4, 4});
        const zug_t erwartet = f.gedreht ? zug_t{3, 1, 3, 3} : zug_t{4, 6, 4, 4};
        EXPECT_TRUE(z == erwartet);
    }
}

TEST_F(Flip, TheMarginsLabelsAreMirroredAndTheSquaresKept) {
    flip = 1;
    mensch_farbe = schwarz;
    SDL_Surface* g = brett_hintergrund();
    const int unten = brett_rand + 8 * SH();
    for (int i = 0; i < 8; i++) {
        const int j = 7 - i;
        EXPECT_TRUE(
            gleich(g, 0, brett_rand + i * SH(), board, 0, brett_rand + j * SH(), brett_rand, SH()))
            << "rank cell " << i;
        EXPECT_TRUE(gleich(g, brett_rand + i * SW(), unten, board, brett_rand + j * SW(), unten,
                           SW(), board->h - unten))
            << "file cell " << i;
    }
    EXPECT_TRUE(
        gleich(g, brett_rand, brett_rand, board, brett_rand, brett_rand, 8 * SW(), 8 * SH()));
    EXPECT_TRUE(gleich(g, panel_x, 0, board, panel_x, 0, board->w - panel_x, board->h));
}

// A capture seen from black's side: the fade ends on the turned board with the block
// emptied, the kings where the turned board has them.
TEST_F(Flip, TheExplosionIsShownOnTheTurnedBoard) {
    flip = 1;
    mensch_farbe = schwarz;
    mensch = schwarz;
    brett.fill(0);
    brett[feld(0, 7)] = 4;   // a white rook on a1 takes
    brett[feld(0, 4)] = -3;  // a black knight on a4
    brett[feld(7, 7)] = 6;   // the white king on h1: screen square (0, 0)
    brett[feld(4, 0)] = -6;  // the black king on e8: screen square (3, 7)
    const brett_t vorher = brett;
    const zug_t zug{0, 7, 0, 4};
    zeige_zug(&zug);
    EXPECT_EQ(brett, vorher);
    EXPECT_TRUE(besetzt(Screen, 0, 0));
    EXPECT_TRUE(besetzt(Screen, 3, 7));
    EXPECT_FALSE(besetzt(Screen, 7, 7)) << "the king drawn where the unturned board has it";
    EXPECT_FALSE(besetzt(Screen, 4, 0));
    EXPECT_FALSE(besetzt(Screen, 7, 3)) << "the knight's square, emptied by the explosion";
    mensch = weiss;
}
