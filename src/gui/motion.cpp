// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "board_view.h"
#include "engine/board.h"
#include "flip.h"
#include "geometry.h"
#include "gfx/blit.h"
#include "gfx/fade.h"
#include "gfx/pump.h"
#include "gfx/video.h"
#include "gui.h"
#include "klang.h"
#include "panel.h"
#include "pictures.h"
#include "ui_state.h"

// Plays a move on the screen and leaves the board array as it found it. zeige_zug takes the moving
// piece off brett, keeps the picture without it in the back buffer and lets gleiten slide the
// piece over it. A capture then runs the quake frames and explosion_ausblenden, which empties the
// blast area, before the saved board returns. Both loops are paced by get_delta_t through Now and
// delta_t. The quake's length and the blast sound are worked out from the saved copy, because
// brett has already lost the moving piece.
long int Now = 0;
long int delta_t = 0;

void get_delta_t() {
    // The event filter sees a close request every frame, not after the animation.
    pump_events();
    delta_t = static_cast<long int>(SDL_GetTicks()) - Now;
    // SDL_Delay may sleep longer than asked, so the elapsed time is measured afresh after each
    // wait.
    while (delta_t <= 9) {
        SDL_Delay(1);
        delta_t = static_cast<long int>(SDL_GetTicks()) - Now;
    }
    Now = static_cast<long int>(SDL_GetTicks());
}

float symrandom() {
    const float f = static_cast<float>(std::rand());
    // For a 31-bit rand, 0 gives -1 and 2^30 gives 0. The largest value rounds up to 2^31 as a
    // float and gives exactly 1.
    return (f + f) * (1.0f / 2147483648.0f) - 1.0f;
}

int quake_staerke(const brett_t* brett_p, const zug_t* zug, int sw) {
    const brett_t& b = *brett_p;
    const int ziel = feld(zug->nach_x, zug->nach_y);
    if (b[ziel] == 0) return 0;
    const int von = feld(zug->von_x, zug->von_y);
    // A queen (5) capturing next to a rook (4) and a pawn (1) gives 5 + 3 + 4 + 1 = 13 frames, if
    // sw is at least 13.
    int staerke = std::abs(b[von]) + 3;
    // The target itself and the moving piece's emptied square count nothing.
    for (const int* s = umgebung_liste[ziel].data(); *s != -1; s++) {
        if (*s != von) staerke += std::abs(b[*s]);
    }
    return staerke > sw ? sw : staerke;
}

void quake_versatz(int spalte, int reihe, const zug_t* zug, int quake, int quake_max, float a,
                   float b, int* vol_x, int* vol_y) {
    const int dx = std::abs(spalte - zug->nach_x);
    const int dy = std::abs(reihe - zug->nach_y);
    *vol_x = *vol_y = 0;
    if (dx > 1 || dy > 1) return;
    // The shaking dies down with the square of the remaining time. With quake_max 20 and quake 10,
    // rest is 0.5 and the factor 0.25; a piece diagonal to the target has vol 18, so a = 1 moves
    // it 4.5, cut to 4 pixels.
    const float rest = 1.0f - static_cast<float>(quake) / static_cast<float>(quake_max);
    const float zeitfaktor = rest * rest;
    int vol = quake_max - dx - dy;
    if (vol < 0) vol = 0;
    *vol_x = static_cast<int>(static_cast<float>(vol) * a * zeitfaktor);
    *vol_y = static_cast<int>(static_cast<float>(vol) * b * zeitfaktor);
    // On the outer files and ranks the outward part of the offset is dropped, so those pieces
    // shake only inwards or along the edge.
    if ((*vol_x > 0 && spalte == 7) || (*vol_x < 0 && spalte == 0)) *vol_x = 0;
    if ((*vol_y > 0 && reihe == 7) || (*vol_y < 0 && reihe == 0)) *vol_y = 0;
}

int explosion_opfer(const brett_t* brett_p, const zug_t* zug) {
    const brett_t& b = *brett_p;
    const int ziel = feld(zug->nach_x, zug->nach_y);
    if (b[ziel] == 0) return 0;
    const int von = feld(zug->von_x, zug->von_y);
    int opfer = 2;  // the capturing piece and the captured one
    for (const int* s = umgebung_liste[ziel].data(); *s != -1; s++) {
        if (*s != von && b[*s] != 0) opfer++;
    }
    return opfer;
}

namespace {

// Draws the background, the emblem, the panel and the board's pieces, the pieces in the
// blast area shaken by frame `quake` (no selection marker, no message).
// The shaking is worked out on the screen's columns and rows, so that a turned board keeps
// its pieces inside its own edges.
void quake_bild(const zug_t* zug, int quake, int quake_max) {
    Blit(0, 0, brett_hintergrund());
    Blit(emblem_x, emblem_y, atom);
    show_border(spiel, 0);
    const zug_t bild_zug = zug_auf_bild(*zug);
    for (int spalte = 0; spalte < 8; spalte++) {
        for (int reihe = 0; reihe < 8; reihe++) {
            const int code = brett[feld(spalte, reihe)];
            if (code == 0) continue;
            const float a = symrandom();
            const float b = symrandom();
            const int bx = bild_spalte(spalte), by = bild_reihe(reihe);
            int vol_x = 0, vol_y = 0;
            if (quake_max > 0) {
                quake_versatz(bx, by, &bild_zug, quake, quake_max, a, b, &vol_x, &vol_y);
            }
            Blit(bx * SW() + brett_rand + vol_x, by * SH() + brett_rand + vol_y, figur_pic(code));
        }
    }
}

// The piece slides from its square to the target in about 10 * SW milliseconds.
void gleiten(const zug_t* zug, SDL_Surface* bild) {
    const int sw = SW(), sh = SH();
    float x = static_cast<float>(zug->von_x * sw);
    float y = static_cast<float>(zug->von_y * sh);
    const int weg_x = std::abs(zug->nach_x - zug->von_x) * sw;
    const int weg_y = std::abs(zug->nach_y - zug->von_y) * sh;
    SDL_Rect loeschen;
    loeschen.w = loeschen.h = static_cast<Uint16>(bild ? bild->w : 0);
    // Restarts the clock, so that the first step does not include the time spent before the slide.
    Now = static_cast<long int>(SDL_GetTicks());
    for (;;) {
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        // Tested before drawing, so the piece is never shown beyond its target on either axis.
        if (std::abs(px - zug->von_x * sw) > weg_x || std::abs(py - zug->von_y * sh) > weg_y) break;
        if (bild) Blit(px + brett_rand, py + brett_rand, bild);
        Update();
        // Erase the piece for the next frame from the board without it.
        loeschen.x = static_cast<Sint16>(static_cast<int>(x + static_cast<float>(brett_rand)));
        loeschen.y = static_cast<Sint16>(static_cast<int>(y + static_cast<float>(brett_rand)));
        if (BackBuffer) {
            // SDL writes the clipped area back into the destination rectangle; working on copies
            // keeps loeschen whole for AddThisRect.
            SDL_Rect quelle = loeschen, ziel = loeschen;
            SDL_UpperBlit(BackBuffer, &quelle, Screen, &ziel);
        }
        AddThisRect(loeschen);
        get_delta_t();
        // The speed grows with the distance, so each slide lasts equally long: in 10 ms a piece
        // going three squares moves 3 pixels and one going a single square 1 pixel. Both axes
        // therefore arrive together.
        x = static_cast<float>(x + (zug->nach_x - zug->von_x) * 0.1 * static_cast<double>(delta_t));
        if (std::abs(static_cast<int>(x) - zug->von_x * sw) > weg_x) break;
        y = static_cast<float>(y + (zug->nach_y - zug->von_y) * 0.1 * static_cast<double>(delta_t));
    }
}

// The blast clears: a fade from the last quake frame to the board with the blast area empty.
void explosion_ausblenden(const zug_t* zug) {
    // The last quake frame waits in FadeBuffer while the emptied board is drawn on Screen and
    // copied to the back buffer. Then Screen gets the old frame back, so the fade has both its
    // start and its end.
    CopySurface(Screen, FadeBuffer);
    for (int dy = -1; dy <= 1; dy++) {
        for (int dx = -1; dx <= 1; dx++) {
            if (auf_brett(zug->nach_x + dx, zug->nach_y + dy)) {
                brett[feld(zug->nach_x + dx, zug->nach_y + dy)] = 0;
            }
        }
    }
    quake_bild(zug, 0, 0);
    BlitToBB(0, 0, Screen);
    CopySurface(FadeBuffer, Screen);
    FadeScreen(3);
}

}  // namespace

void zeige_zug(const zug_t* zug) {
    const brett_t kopie = brett;
    const int figur = brett[feld(zug->von_x, zug->von_y)];
    SDL_Surface* pic = figur_pic(figur);

    brett[feld(zug->von_x, zug->von_y)] = 0;
    brett_anzeigen(0, 1);
    allow_timer = 0;
    BlitToBB(0, 0, Screen);
    sound_play(klang_t::slide);
    const zug_t bild_zug = zug_auf_bild(*zug);  // the slide runs on the screen's squares
    gleiten(&bild_zug, pic);

    if (kopie[feld(zug->nach_x, zug->nach_y)] != 0) {
        const int quake_max = quake_staerke(&kopie, zug, SW());
        sound_play(blast_klang(explosion_opfer(&kopie, zug)));  // with the first quake frame
        for (int quake = 0; quake < quake_max; quake++) {
            quake_bild(zug, quake, quake_max);
            get_delta_t();
            Update();
        }
        explosion_ausblenden(zug);
    }
    brett = kopie;
    allow_timer = 1;
}
