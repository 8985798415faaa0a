// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the graphical side from a data directory made in the test.
#include "gui/startup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/message.h"
#include "font/font.h"
#include "font/pixel.h"
#include "gfx/image.h"
#include "gfx/video.h"
#include "gfx_test_util.h"
#include "gui/pictures.h"
#include "gui/waits.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the game's event filter.
int test_filter(const SDL_Event*) {
    // In SDL 1.2 a filter that returns 1 lets the event into the queue.
    return 1;
}

// A font strip file with glyphs "!" (3 columns) and the double quote (4 columns).
void write_strip(const fs::path& file) {
    SDL_Surface* s =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 11, 5, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    // Magenta pixels in the top row part the glyphs: columns 1 to 3 lie between 0 and 4, columns 5
    // to 8 between 4 and 9. As 9 and 10 touch, the four pixels form three runs.
    for (int x : {0, 4, 9, 10}) {
        SDL_Rect px = {static_cast<Sint16>(x), 0, 1, 1};
        SDL_FillRect(s, &px, SDL_MapRGB(s->format, 255, 0, 255));
    }
    ASSERT_TRUE(save_png(s, file)) << file;
    SDL_FreeSurface(s);
}

// Makes the whole data folder under gfx/, leaving out one file.
void write_data(const std::string& left_out = "") {
    for (const std::string& f : picture_files())
        if (f != left_out)
            write_picture(fs::path("gfx") / f, f == "board.png" ? 320 : 25,
                          f == "board.png" ? 240 : 25, 10, 20, 31);
    for (const char* f : {"SmallStone.png", "StoneFont.png"})
        if (f != left_out) write_strip(fs::path("gfx") / f);
}

class InitGui : public testing::Test {
   protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // Globals outlive a test, so those that start-up depends on are set again before each one.
        DATAPATH = PATH[0];
        fullscreen = 0;
        event_filter = test_filter;
    }
    ScratchDir dir;
};

TEST_F(InitGui, LoadsEverythingFromTheWorkingDirectory) {
    write_data();
    // A leftover text, so that the empty message below proves that init_gui cleared it.
    std::strcpy(message.data(), "old news");
    init_gui();

    EXPECT_EQ(std::string(DATAPATH.data()), ".");
    EXPECT_EQ(message[0], '\0');
    ASSERT_NE(Screen, nullptr);
    EXPECT_EQ(Screen->flags & SDL_FULLSCREEN, 0u);

    // The font strips are drawn with 24 bits, yet their surfaces must have 32 like the others.
    for (SDL_Surface* pic : {black, white, select_pic, board, wood, button, button_light, atom,
                             atom_rot, Font, FontLarge->Surface}) {
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->format->BitsPerPixel, 32);
    }
    EXPECT_EQ(board->w, 320);
    EXPECT_EQ(black->w, 25);
    for (SDL_Surface* frame : anim) EXPECT_NE(frame, nullptr);
    EXPECT_NE(anim[0], anim[14]);

    // Each piece: black as loaded, white made from it.
    for (const piece_pics_t* p : {&bauer, &laeufer, &koenig, &dame, &turm, &springer}) {
        ASSERT_NE((*p)[0], nullptr);
        ASSERT_NE((*p)[1], nullptr);
        Uint8 r, g, b, a;
        // Index 0 keeps the red of 10 that write_data gave the file; index 1 must come out as 234
        // and opaque.
        SDL_GetRGBA(GetPixel((*p)[0], 3, 3), (*p)[0]->format, &r, &g, &b, &a);
        EXPECT_EQ(r, 10);
        SDL_GetRGBA(GetPixel((*p)[1], 3, 3), (*p)[1]->format, &r, &g, &b, &a);
        EXPECT_EQ(r, 234);
        EXPECT_EQ(a, 255);
    }
    // The sign of the code picks the colour and its magnitude the piece: -6 is the black king, 6
    // the white one.
    EXPECT_EQ(figur_pic(-6), koenig[0]);
    EXPECT_EQ(figur_pic(6), koenig[1]);

    // Both fonts measured: the small one as the default font.
    EXPECT_EQ(InternalFont.Surface, Font);
    EXPECT_EQ(InternalFont.runs, 3);
    // The strip has no glyph for the space, which still takes 3 columns between the 3 of "!" and
    // the 4 of the quote.
    EXPECT_EQ(TextWidth("! \""), 3 + 3 + 4);
    EXPECT_EQ(FontLarge, &FontLargeData);
    EXPECT_EQ(FontLarge->runs, 3);
    EXPECT_EQ(FontLarge->h, 5);

    // SetUp only stores the pointer in event_filter; handing it to SDL is left to init_gui.
    EXPECT_EQ(SDL_GetEventFilter(), &test_filter);
}

// InitGui already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class InitGuiMissing : public InitGui, public testing::WithParamInterface<const char*> {};

TEST_P(InitGuiMissing, FirstMissingFileEndsWithStatus2) {
    const std::string missing = GetParam();
    write_data(missing);
    std::string dotted = missing;
    // Escapes each dot for the regular expression: in "black.png" the dot at 5 moves to 6, and the
    // search resumes at 7. Resuming at i + 1 would find the same dot for ever.
    for (size_t i = dotted.find('.'); i != std::string::npos; i = dotted.find('.', i + 2))
        dotted.insert(i, "\\");
    EXPECT_EXIT(init_gui(), testing::ExitedWithCode(2),
                "^Couldn't load " + dotted + ": tried [^\n]*\\./gfx/" + dotted + " \\(missing\\)");
}

INSTANTIATE_TEST_SUITE_P(Files, InitGuiMissing,
                         testing::Values("black.png", "white.png", "springer.png", "anim15.png",
                                         "SmallStone.png", "StoneFont.png"),
                         [](const auto& p) {
                             // Test names may not contain a dot, so "anim15.png" becomes "anim15".
                             std::string name = p.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
