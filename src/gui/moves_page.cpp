// SPDX-License-Identifier: GPL-3.0-or-later
#include "moves_page.h"

#include <cstdio>

#include "engine/apply.h"
#include "engine/board.h"
#include "flip.h"
#include "font/font.h"
#include "geometry.h"
#include "gfx/blit.h"
#include "gfx/video.h"
#include "pictures.h"

// Draws the game's record over the board area, either as a scrolled list of text lines or as a
// board position. draw_moves_page picks by moves_page_step: zero or more replays that many moves,
// a negative value lists the lines. The globals here are the whole input of the page and are only
// read by the drawing, so they must be set before it is called.
int moves_page = 0;
int moves_page_top = 0;
int moves_page_step = -1;
std::array<moves_line_t, history_laenge / 2 + 2> moves_page_lines{};
int moves_page_count = 0;

namespace {

constexpr int zeilen_x = 30, zeilen_y = 45,
              zeilen_abstand = 15;  // the heading on the rules page's first line

void zeilen_zeichnen() {
    Blit(0, 0, wood);
    if (moves_page_count == 0) {
        PutString(Screen, zeilen_x, zeilen_y, "no moves yet");
        return;
    }
    PutString(Screen, zeilen_x, zeilen_y - zeilen_abstand, "    | white    | black");
    for (int i = 0; i < moves_page_rows && moves_page_top + i < moves_page_count; i++) {
        PutString(Screen, zeilen_x, zeilen_y + zeilen_abstand * i,
                  moves_page_lines[moves_page_top + i].data());
    }
    // More above or below: a mark at the end of the first or last line's place.
    if (moves_page_top > 0) PutString(Screen, 200, zeilen_y, "^");
    if (moves_page_top + moves_page_rows < moves_page_count) {
        PutString(Screen, 200, zeilen_y + zeilen_abstand * (moves_page_rows - 1), "v");
    }
}

// The position after `schritt` moves of the record, from the game's start position.
void stellung_zeichnen(int schritt) {
    // The replay works on a copy, so the start position stays intact for the next call. schritt
    // must not exceed the number of recorded moves.
    brett_t b = merke_brett;
    for (int i = 0; i < schritt; i++) {
        const zug_t z{history[i].von_x, history[i].von_y, history[i].nach_x, history[i].nach_y};
        anwenden(&b, &z);
    }
    Blit(0, 0, brett_hintergrund());
    Blit(emblem_x, emblem_y, atom);
    for (int s = 0; s < 64; s++) {
        // Code 0 is an empty square, for which figur_pic returns null.
        if (b[s] == 0) continue;
        const SDL_Rect r = feld_rect(s % 8, s / 8);
        Blit(r.x, r.y, figur_pic(b[s]));
    }
    char zeile[64];
    if (schritt == 0) {
        std::snprintf(zeile, sizeof zeile, "start of %d moves", history_anzahl());
    } else {
        std::snprintf(zeile, sizeof zeile, "move %d of %d: %s", schritt, history_anzahl(),
                      history[schritt - 1].zuglesbar.data());
    }
    PutString(Screen, brett_rand, 2, zeile);
}

}  // namespace

bool moves_page_shown() {
    return moves_page != 0;
}

void draw_moves_page() {
    if (moves_page_step >= 0) {
        stellung_zeichnen(moves_page_step);
    } else {
        zeilen_zeichnen();
    }
}
