// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_cursor.h"

#include "button_rows.h"
#include "geometry.h"
#include "gfx/blit.h"
#include "gfx/video.h"
#include "pictures.h"
#include "ui_state.h"

namespace {

constexpr int square_inset = 3;  // inside the selection marker's own frame
constexpr int thickness = 2;

// Four bars of the frame's colour along the inside of r.
void frame(const SDL_Rect& r) {
    // Needs at least 5 pixels each way so that opposite bars don't meet; this also drops the empty
    // rectangle of a picture not loaded.
    if (r.w <= 2 * thickness || r.h <= 2 * thickness) return;
    const Uint32 cyan = SDL_MapRGB(Screen->format, 40, 230, 255);
    const auto t = static_cast<Uint16>(thickness);
    SDL_Rect bars[4] = {
        {r.x, r.y, r.w, t},
        {r.x, static_cast<Sint16>(r.y + r.h - t), r.w, t},
        {r.x, r.y, t, r.h},
        {static_cast<Sint16>(r.x + r.w - t), r.y, t, r.h},
    };
    for (SDL_Rect& b : bars) SDL_FillRect(Screen, &b, cyan);
    // SDL_FillRect knows nothing of the dirty list, so the area is recorded by hand.
    AddThisRect(r);
}

}  // namespace

bool key_cursor_drawn() {
    return key_cursor_shown && SDL_EventState(SDL_MOUSEBUTTONDOWN, SDL_QUERY) == SDL_ENABLE;
}

SDL_Rect key_cursor_square_rect(int x, int y) {
    SDL_Rect r = feld_rect(x, y);
    // A square of 25 gives a frame of 19. At 6 or less the unsigned sizes below would reach 0 or
    // wrap, so the whole square is returned.
    if (r.w <= 2 * square_inset || r.h <= 2 * square_inset) return r;
    r.x = static_cast<Sint16>(r.x + square_inset);
    r.y = static_cast<Sint16>(r.y + square_inset);
    r.w = static_cast<Uint16>(r.w - 2 * square_inset);
    r.h = static_cast<Uint16>(r.h - 2 * square_inset);
    return r;
}

void draw_key_cursor_on_board() {
    if (!key_cursor_drawn() || key_cursor_slot != 0) return;
    frame(key_cursor_square_rect(key_cursor_x, key_cursor_y));
}

void draw_key_cursor_on_panel(int spiel) {
    // The lookup finds no button when the cursor is in a slot this panel leaves empty, and nothing
    // is drawn.
    if (!key_cursor_drawn() || knopf_im_slot(spiel, key_cursor_slot) == nullptr) return;
    frame(knopf_rect(key_cursor_slot));
}
