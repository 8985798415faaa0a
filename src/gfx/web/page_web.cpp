// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <emscripten.h>

#include "gfx/web/page.h"

// The page's own script (web/page.js) sizes the canvas; a page without it ignores this.
// clang-format off
EM_JS(void, tell_page_scale, (int scale), {
    if (Module["setScale"]) Module["setScale"](scale);
});
// clang-format on

void page_scale(int scale) {
    tell_page_scale(scale > 1 ? scale : 0);
}

// Copies an area of SDL's canvas, which every blit reaches at once, to the canvas that the
// page shows: the player sees what an update shows, as in a window, not the drawing
// between two updates. SDL's canvas lies over it, invisible, and takes the pointer.
// clang-format off
EM_JS(void, show_area, (int x, int y, int w, int h), {
    var view = Module["view"];
    if (view) view.getContext("2d").drawImage(Module["canvas"], x, y, w, h, x, y, w, h);
});
// clang-format on

extern "C" void glimmerwick_update_rects(SDL_Surface* /*screen*/, int count, SDL_Rect* rects) {
    for (int i = 0; i < count; i++) {
        const SDL_Rect& r = rects[i];
        if (r.w > 0 && r.h > 0) show_area(r.x, r.y, r.w, r.h);
    }
}
