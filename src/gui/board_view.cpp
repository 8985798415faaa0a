// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view.h"

#include <cstdio>
#include <cstdlib>

#include "assist_view.h"
#include "engine/board.h"
#include "engine/check.h"
#include "engine/message.h"
#include "flip.h"
#include "font/font.h"
#include "geometry.h"
#include "gfx/blit.h"
#include "gfx/video.h"
#include "key_cursor.h"
#include "klang.h"
#include "moves_page.h"
#include "panel.h"
#include "pictures.h"
#include "ui_state.h"

namespace {

// The rules page's lines: x, y and text.
struct regel_zeile {
    int x, y;
    const char* text;
};
// The text is wrapped by hand: an item starts at x 30, its continuations at x 45, and lines stand
// 15 pixels apart, so an inserted line shifts the y of those below it.
constexpr regel_zeile regeln[] = {
    {30, 30, "1. The known chess rules are valid."},
    {30, 45, "2. Whenever a piece is captured "},
    {45, 60, "both pieces and all pieces on"},
    {45, 75, "neighbour fields die."},
    {30, 90, "3. There is no en passent capturing."},
    {30, 105, "4. When a pawn reaches the last rank"},
    {45, 120, "he becomes a queen."},
    {30, 135, "5. Castling is allowed if the king"},
    {45, 150, "and the rook are on their start"},
    {45, 165, "position and there are no pieces"},
    {45, 180, "between them."},
};

void regeln_zeichnen() {
    Blit(0, 0, wood);
    for (const auto& z : regeln) PutString(Screen, z.x, z.y, z.text);
}

// Painted from the bottom up: tints, then on each square the marker and its piece, then dots,
// rings and crosses. The loop runs over board squares; feld_rect does the turning.
void figuren_zeichnen() {
    draw_assist_under();
    for (int x = 0; x < 8; x++) {
        for (int y = 0; y < 8; y++) {
            const SDL_Rect r = feld_rect(x, y);
            if (selected && x == select_x && y == select_y) Blit(r.x, r.y, select_pic);
            const int code = brett[y * 8 + x];
            if (code != 0) Blit(r.x, r.y, figur_pic(code));
        }
    }
    draw_assist_over();
}

void message_zeichnen() {
    if (message[0] == '\0') return;
    int x, y;
    message_position(message.data(), &x, &y);
    PutString2(Screen, FontLarge, x, y, message.data());
}

// Draws a picture with a plain SDL blit, outside the dirty list.
void direkt_zeichnen(SDL_Surface* bild, const SDL_Rect& wo) {
    if (!bild) return;
    // SDL writes the clipped rectangle back into its destination argument, so a copy is passed;
    // the caller uses the same rectangle again.
    SDL_Rect ziel = wo;
    SDL_UpperBlit(bild, nullptr, Screen, &ziel);
}

}  // namespace

SDL_Surface* emblem() {
    zug_t egal{-1, 0, 0, 0};
    // A finished game skips the test and shows the plain emblem.
    const bool bedroht =
        !fertig && im_schach(static_cast<farbname_t>(mensch_farbe), &brett, &egal) == 1;
    return bedroht ? atom_rot : atom;
}

void message_position(const char* text, int* x, int* y) {
    // The width is halved in whole pixels, scaled by 1.4 and cut off: a text of 104 gives 52, then
    // 72, so with squares of 25 x is 15 + 100 - 72 = 43.
    const int halbe_breite = static_cast<int>(1.4 * (TextWidth(text) / 2));
    *x = brett_rand + 4 * SW() - halbe_breite;
    *y = brett_rand + 4 * SH() - FontLarge->h / 2;
}

void brett_anzeigen(int update, int border) {
    // Set to 1 again at the end whatever it was before, so a caller that needs it off, as
    // zeige_zug does, must clear it after this call.
    allow_timer = 0;
    if (moves_page_shown()) {
        draw_moves_page();
    } else if (rules) {
        regeln_zeichnen();
    } else {
        Blit(0, 0, brett_hintergrund());
        SDL_Surface* e = emblem();
        Blit(emblem_x, emblem_y, e);
        // Reports the very picture just drawn, so the warning sound cannot disagree with it; the
        // two pages report nothing.
        emblem_gezeigt(e == atom_rot);
        figuren_zeichnen();
        draw_key_cursor_on_board();
    }
    if (border) show_border(spiel, 0);
    // Without update the frame stays in Screen, without the message, for the caller to copy or
    // push.
    if (update) {
        if (!moves_page_shown()) message_zeichnen();  // the message belongs to the board
        Update();
    }
    allow_timer = 1;
}

void show_selected_piece(int x, int y, int x_old, int y_old) {
    const auto auf_brett = [](int v) { return v >= 0 && v <= 7; };
    if (!auf_brett(x) || !auf_brett(y) || !auf_brett(x_old) || !auf_brett(y_old)) {
        std::fprintf(stderr, "ERROR: Falsche Koordinaten: neu %d %d alt %d %d\n", x, y, x_old,
                     y_old);
        std::exit(1);
    }
    SDL_Rect rects[2] = {feld_rect(x, y), feld_rect(x_old, y_old)};
    allow_timer = 0;
    // Wipes both squares back to the bare background. Reading from board works for a turned view
    // too, as the turned copy differs only in its margins.
    for (const SDL_Rect& r : rects) {
        SDL_Rect quelle = r, ziel = r;
        SDL_UpperBlit(board, &quelle, Screen, &ziel);
    }
    direkt_zeichnen(select_pic, rects[0]);
    if (brett[y * 8 + x] != 0) direkt_zeichnen(figur_pic(brett[y * 8 + x]), rects[0]);
    if (brett[y_old * 8 + x_old] != 0)
        direkt_zeichnen(figur_pic(brett[y_old * 8 + x_old]), rects[1]);
    // The blits above left no entry in the dirty list, so the two rectangles are pushed here
    // directly.
    UpdateScreenRects(2, rects);
    allow_timer = 1;
}
