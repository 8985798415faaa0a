// SPDX-License-Identifier: GPL-3.0-or-later
#include "flip.h"

#include "geometry.h"
#include "gfx/video.h"
#include "pictures.h"
#include "ui_state.h"

int flip = 0;

namespace {

SDL_Surface* gedreht = nullptr;      // the turned background
// Compared with board to tell whether the copy is still current. It equals gedreht when copying
// failed and board itself stands in.
SDL_Surface* gedreht_von = nullptr;  // the picture it was made from

void umkopieren(SDL_Surface* ziel, SDL_Rect von, Sint16 nach_x, Sint16 nach_y) {
    SDL_Rect wohin = von;
    wohin.x = nach_x;
    wohin.y = nach_y;
    // Reads from the untouched board, not from the copy, so a label already overwritten in the
    // copy can still be moved to its mirrored place.
    SDL_UpperBlit(board, &von, ziel, &wohin);
}

// The margins' labels moved: the cell beside each rank and below each file goes to the
// mirrored place, so that the picture's own numbers and letters are shown turned.
SDL_Surface* gedreht_machen() {
    SDL_Surface* kopie = SDL_ConvertSurface(board, board->format, board->flags);
    if (kopie == nullptr) return board;
    const int sw = SW(), sh = SH();
    const int unten = brett_rand + 8 * sh;
    for (int i = 0; i < 8; i++) {
        const int j = 7 - i;
        // With squares of 25 pixels, the label cell at y 15 (i = 0) goes to 15 + 7 * 25 = 190, and
        // the one at 190 comes back to 15.
        const SDL_Rect rang = {0, static_cast<Sint16>(brett_rand + i * sh),
                               static_cast<Uint16>(brett_rand), static_cast<Uint16>(sh)};
        umkopieren(kopie, rang, 0, static_cast<Sint16>(brett_rand + j * sh));
        // A picture that ends at the last row has no lower margin to move, and the unsigned height
        // below would wrap if it ended sooner.
        if (unten < board->h) {
            const SDL_Rect linie = {static_cast<Sint16>(brett_rand + i * sw),
                                    static_cast<Sint16>(unten), static_cast<Uint16>(sw),
                                    static_cast<Uint16>(board->h - unten)};
            umkopieren(kopie, linie, static_cast<Sint16>(brett_rand + j * sw),
                       static_cast<Sint16>(unten));
        }
    }
    return kopie;
}

}  // namespace

bool board_turned() {
    return flip && mensch_farbe == schwarz;
}

int bild_spalte(int x) {
    return board_turned() ? 7 - x : x;
}

int bild_reihe(int y) {
    return board_turned() ? 7 - y : y;
}

zug_t zug_auf_bild(const zug_t& zug) {
    return {bild_spalte(zug.von_x), bild_reihe(zug.von_y), bild_spalte(zug.nach_x),
            bild_reihe(zug.nach_y)};
}

SDL_Surface* brett_hintergrund() {
    if (!board_turned() || board == nullptr) return board;
    if (gedreht_von != board) {
        // After a failed copy gedreht is the board picture, which is not this function's to free.
        if (gedreht != nullptr && gedreht != gedreht_von) SDL_FreeSurface(gedreht);
        gedreht = gedreht_machen();
        gedreht_von = board;
    }
    return gedreht;
}
