// SPDX-License-Identifier: GPL-3.0-or-later
#include "assist_view.h"

#include <SDL.h>

#include "engine/board.h"
#include "geometry.h"
#include "gfx/blit.h"
#include "gfx/video.h"
#include "key_cursor.h"
#include "moves_page.h"
#include "recolour.h"
#include "ui_state.h"

namespace {

struct farbe_t {
    Uint8 r, g, b, a;
};

// The palette: the selection marker's gold and dark brown, the warning emblem's reds.
constexpr farbe_t gold_hell{255, 214, 64, 96};  // the last move's squares
constexpr farbe_t russ{40, 20, 0, 96};          // the block the last explosion cleared
constexpr farbe_t glut{255, 90, 50, 120};       // the block a capture would clear
constexpr farbe_t warnung{230, 40, 20, 200};    // the own king that capture would kill
constexpr farbe_t punkt{40, 20, 0, 170};        // a quiet target's dot
constexpr farbe_t ring{230, 40, 20, 235};       // a capture target's ring
constexpr farbe_t kreuz{255, 214, 64, 255};     // the cross on a piece that would die
constexpr farbe_t kreuz_rand{40, 20, 0, 255};   // its outline

enum bild_t { b_letzt, b_russ, b_glut, b_warnung, b_punkt, b_ring, b_kreuz, b_anzahl };
SDL_Surface* bilder[b_anzahl] = {};
int bilder_sw = 0, bilder_sh = 0;

// The pixel of each picture at (x, y) of a w x h square, or nothing (alpha 0).
farbe_t pixel(bild_t bild, int x, int y, int w, int h) {
    // Twice the distance from the square's middle, in whole pixels.
    const int dx = 2 * x + 1 - w, dy = 2 * y + 1 - h;
    const int d2 = dx * dx + dy * dy;
    const int m = w < h ? w : h;
    switch (bild) {
        case b_letzt:
            return gold_hell;
        case b_russ:
            return russ;
        case b_glut:
            return glut;
        case b_warnung:
            return warnung;
        case b_punkt: {
            const int r = m / 4 + 1;  // a dot of 7 pixels across on a square of 25
            return d2 <= r * r ? punkt : farbe_t{};
        }
        case b_ring: {
            const int aussen = m - 2, innen = m - 7;  // 2 pixels wide, just inside the square
            return d2 <= aussen * aussen && d2 > innen * innen ? ring : farbe_t{};
        }
        case b_kreuz: {
            // A cross of 7 by 7 pixels in the top right corner, outlined.
            const int groesse = 7, kx = x - (w - groesse - 1), ky = y - 1;
            const auto auf_kreuz = [&](int px, int py) {
                return px >= 0 && py >= 0 && px < groesse && py < groesse &&
                       (px == py || px == groesse - 1 - py);
            };
            if (auf_kreuz(kx, ky)) return kreuz;
            for (int oy = -1; oy <= 1; oy++) {
                for (int ox = -1; ox <= 1; ox++) {
                    if (auf_kreuz(kx + ox, ky + oy)) return kreuz_rand;
                }
            }
            return farbe_t{};
        }
        default:
            return farbe_t{};
    }
}

SDL_Surface* bild_machen(bild_t bild, int w, int h) {
    SDL_Surface* roh = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00ff0000, 0x0000ff00,
                                            0x000000ff, 0xff000000);
    if (roh == nullptr) ComplainAndExit();
    SDL_Surface* s = SDL_DisplayFormatAlpha(roh);
    SDL_FreeSurface(roh);
    if (s == nullptr) ComplainAndExit();
    lock();
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            const farbe_t f = pixel(bild, x, y, w, h);
            Putpix(s, x, y, SDL_MapRGBA(s->format, f.r, f.g, f.b, f.a));
        }
    }
    unlock();
    return s;
}

// The pictures, made at the first use and again should the squares' size change.
void bilder_bereit() {
    if (bilder_sw == SW() && bilder_sh == SH() && bilder[0] != nullptr) return;
    for (int i = 0; i < b_anzahl; i++) {
        if (bilder[i] != nullptr) SDL_FreeSurface(bilder[i]);
        bilder[i] = bild_machen(static_cast<bild_t>(i), SW(), SH());
    }
    bilder_sw = SW();
    bilder_sh = SH();
}

// Draws a picture on every square whose marks the test picks.
template <typename Test>
void auf_feldern(const assist_marks_t& m, bild_t bild, Test test) {
    for (int s = 0; s < 64; s++) {
        if (!test(m[s])) continue;
        const SDL_Rect r = feld_rect(s % 8, s / 8);
        Blit(r.x, r.y, bilder[bild]);
    }
}

assist_marks_t gezeigt{};  // the marks on the screen since the last full redraw

}  // namespace

const assist_marks_t& assist_marks_drawn() {
    return gezeigt;
}

bool assist_shown() {
    return assist && spiel && !rules && !moves_page_shown() && (!fertig || end_game) &&
           SDL_EventState(SDL_MOUSEBUTTONDOWN, SDL_QUERY) == SDL_ENABLE;
}

void assist_marks_now(assist_marks_t* marks) {
    const int n = history_anzahl();
    zug_t last{-1, 0, 0, 0};
    if (n > 0) {
        const history_t& h = history[n - 1];
        last = {h.von_x, h.von_y, h.nach_x, h.nach_y};
    }
    const int auswahl = selected && brett[feld(select_x, select_y)] * mensch_farbe > 0
                            ? feld(select_x, select_y)
                            : -1;
    int zeiger = assist_hover;
    if (key_cursor_drawn()) zeiger = key_cursor_slot == 0 ? feld(key_cursor_x, key_cursor_y) : -1;
    assist_marks(brett, &last, auswahl, zeiger, static_cast<farbname_t>(mensch_farbe), marks);
}

void draw_assist_under() {
    gezeigt.fill(0);
    if (!assist_shown()) return;
    bilder_bereit();
    assist_marks_t m;
    assist_marks_now(&m);
    gezeigt = m;
    // One tint a square: the strongest warning wins.
    auf_feldern(m, b_warnung, [](int k) { return (k & mark_own_king) != 0; });
    auf_feldern(m, b_glut, [](int k) { return (k & mark_blast) && !(k & mark_own_king); });
    auf_feldern(m, b_letzt, [](int k) { return (k & mark_last) && !(k & mark_blast); });
    auf_feldern(m, b_russ,
                [](int k) { return (k & mark_blasted) && !(k & (mark_last | mark_blast)); });
}

void draw_assist_over() {
    if (!assist_shown()) return;
    assist_marks_t m;
    assist_marks_now(&m);
    auf_feldern(m, b_punkt, [](int k) { return (k & mark_quiet) != 0; });
    auf_feldern(m, b_ring, [](int k) { return (k & mark_capture) != 0; });
    auf_feldern(m, b_kreuz, [](int k) { return (k & mark_dies) != 0; });
}
