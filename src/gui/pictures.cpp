// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pictures.h"

#include <cstdio>
#include <cstdlib>

#include "gfx/image.h"
#include "gui/recolour.h"

// Owns the global surfaces and fills them from image files, refusing those whose size the drawing
// code could not work with. load_images loads each picture and checks the square and the
// background straight after loading them, so a bad one stops the start-up before the rest is read.
// The font variables are only defined here; they are filled elsewhere and then judged by
// check_font. Once loading is done, figur_pic maps a piece code to one of the loaded surfaces.
SDL_Surface* black = nullptr;
SDL_Surface* white = nullptr;
SDL_Surface* select_pic = nullptr;
SDL_Surface* board = nullptr;
SDL_Surface* wood = nullptr;
SDL_Surface* button = nullptr;
SDL_Surface* button_light = nullptr;
piece_pics_t bauer{};
piece_pics_t laeufer{};
piece_pics_t koenig{};
piece_pics_t dame{};
piece_pics_t turm{};
piece_pics_t springer{};
SDL_Surface* atom = nullptr;
SDL_Surface* atom_rot = nullptr;
std::array<SDL_Surface*, anim_frames> anim{};

SDL_Surface* Font = nullptr;
FontInfo FontLargeData = {};
// The pointer is fixed, so it can be used before the font is loaded; only the structure behind it
// changes.
FontInfo* const FontLarge = &FontLargeData;

// The square picture sets the board's geometry: eight squares must fit, and have an area.
static void check_square(const SDL_Surface* pic, const char* datafile) {
    char why[160];
    // Tested on its own because a size of zero would pass the upper limit below.
    if (pic->w == 0 || pic->h == 0) {
        snprintf(why, sizeof why, "a square of %dx%d pixels has no area", pic->w, pic->h);
        refuse_picture(DATAPATH.data(), datafile, why);
    }
    // The limits are rounded down: 210 pixels of width give 26, since eight squares of 26 take 208
    // and eight of 27 would take 216.
    if (pic->w > square_max_w || pic->h > square_max_h) {
        snprintf(why, sizeof why,
                 "eight squares of %dx%d pixels do not fit the board (at most %dx%d)", pic->w,
                 pic->h, square_max_w, square_max_h);
        refuse_picture(DATAPATH.data(), datafile, why);
    }
}

// The board's picture is the background of the whole screen and the source every screen
// area is restored from.
static void check_screen_size(const SDL_Surface* pic, const char* datafile) {
    if (pic->w == screen_width && pic->h == screen_height) return;
    char why[160];
    snprintf(why, sizeof why, "%dx%d pixels, not the screen's %dx%d", pic->w, pic->h, screen_width,
             screen_height);
    refuse_picture(DATAPATH.data(), datafile, why);
}

void check_font(const FontInfo& font, const char* dir, const char* datafile) {
    // A glyph lies between two marker runs, so a single run encloses none.
    if (font.runs >= 2) return;
    refuse_picture(
        dir, datafile,
        "no glyph: a font strip needs magenta marker runs in its top row around each glyph");
}

// Loads a black piece and makes its white twin.
static void load_piece(piece_pics_t& pics, const char* datafile) {
    pics[0] = LoadImage(datafile);
    // The white twin is derived from the black picture, which must therefore be loaded first.
    pics[1] = White(pics[0]);
}

void load_images() {
    black = LoadImage("black.png");
    check_square(black, "black.png");
    white = LoadImage("white.png");
    select_pic = LoadImage("select.png");
    board = LoadImage("board.png");
    check_screen_size(board, "board.png");
    wood = LoadImage("wood.png");
    button = LoadImage("button.png");
    button_light = LoadImage("button-light.png");
    load_piece(bauer, "bauer.png");
    load_piece(laeufer, "laeufer.png");
    load_piece(koenig, "koenig.png");
    load_piece(dame, "dame.png");
    load_piece(turm, "turm.png");
    load_piece(springer, "springer.png");
    atom = LoadImage("atom.png");
    atom_rot = LoadImage("atom-rot.png");
    for (int i = 0; i < anim_frames; ++i) {
        char name[16];
        // File numbers start at 1 while the array starts at 0, so anim[14] comes from anim15.png.
        snprintf(name, sizeof name, "anim%d.png", i + 1);
        anim[i] = LoadImage(name);
    }
}

SDL_Surface* figur_pic(int figur) {
    // The sign picks the colour and the absolute value the kind: -6 gives koenig[0], 6 gives
    // koenig[1]. Code 0 counts as white here but ends in the default case.
    const int colour = figur >= 0 ? 1 : 0;
    switch (abs(figur)) {
        case 1:
            return bauer[colour];
        case 2:
            return laeufer[colour];
        case 3:
            return springer[colour];
        case 4:
            return turm[colour];
        case 5:
            return dame[colour];
        case 6:
            return koenig[colour];
        default:
            return nullptr;
    }
}
