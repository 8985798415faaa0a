// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/screen_fit.h"

#include <SDL.h>

#include "gfx/scale.h"
#include "gfx/video.h"

// Chooses how many times the screen is enlarged: read_screen_facts collects sizes from SDL, and
// scale_for weighs them against the scale asked for, using fitting_scale for the largest factor
// that fits both ways.
int fitting_scale(int w, int h) {
    // For 1920x1080 the width allows 6 but the height only 4, giving 4; 1 is the floor even when
    // that does not fit.
    int s = display_scale_max;
    while (s > 1 && (screen_width * s > w || screen_height * s > h)) s--;
    return s;
}

int scale_for(int asked, int full, const screen_facts_t& f) {
    if (asked == 0 && !full) return 1;
    if (asked <= 0 && full && f.small_mode) return 1;  // the device's own mode, auto or not
    // 0 when the screen's size is not known: nothing is cut then.
    const int w = full ? f.mode_w : f.desk_w;
    const int h = full ? f.mode_h : f.desk_h - desktop_room_h;
    const int fits = w > 0 && h > 0 ? fitting_scale(w, h) : 0;
    if (asked <= 0) return fits > 0 ? fits : 1;
    // An explicit scale is only ever lowered: 6 where 4 fits gives 4, while 2 stays 2.
    return fits > 0 && fits < asked ? fits : asked;
}

screen_facts_t read_screen_facts() {
    screen_facts_t f{};
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info != nullptr) {
        f.desk_w = info->current_w;
        f.desk_h = info->current_h;
        f.can_switch = info->wm_available != 0;
    }
    f.mode_w = f.desk_w;
    f.mode_h = f.desk_h;
    SDL_Rect** modes = SDL_ListModes(nullptr, SDL_FULLSCREEN);
    // SDL returns -1 when any size will do, so there is no list to walk.
    if (modes == reinterpret_cast<SDL_Rect**>(-1)) {
        f.small_mode = true;
        return f;
    }
    for (int i = 0; modes != nullptr && modes[i] != nullptr; i++) {
        const SDL_Rect& m = *modes[i];
        if (m.w == screen_width && m.h == screen_height) f.small_mode = true;
        if (m.w * m.h > f.mode_w * f.mode_h) {
            f.mode_w = m.w;
            f.mode_h = m.h;
        }
    }
    return f;
}
