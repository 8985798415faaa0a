#include "gui/pictures.h"

#include <cstdio>
#include <cstdlib>

#include "gfx/image.h"
#include "gui/recolour.h"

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
FontInfo* const FontLarge = &FontLargeData;

// Loads a black piece and makes its white twin.
static void load_piece(piece_pics_t& pics, const char* datafile) {
    pics[0] = LoadImage(datafile);
    pics[1] = White(pics[0]);
}

void load_images() {
    black = LoadImage("black.png");
    white = LoadImage("white.png");
    select_pic = LoadImage("select.png");
    board = LoadImage("board.png");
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
        snprintf(name, sizeof name, "anim%d.png", i + 1);
        anim[i] = LoadImage(name);
    }
}

SDL_Surface* figur_pic(int figur) {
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
