// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/startup.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>

#include "engine/message.h"
#include "font/font.h"
#include "gfx/image.h"
#include "gfx/pad.h"
#include "gfx/video.h"
#include "gui/pictures.h"
#include "gui/waits.h"
#include "sound/sound.h"

int fullscreen = 0;

void init_gui() {
    window_class = "glimmerwick";  // the desktop entry's StartupWMClass
    window_icon = "atom.png";      // the emblem
    init_SDL(fullscreen);
    // A key held down repeats, with SDL's usual delay and rate (a d-pad held on an arrow).
    SDL_EnableKeyRepeat(SDL_DEFAULT_REPEAT_DELAY, SDL_DEFAULT_REPEAT_INTERVAL);
    pad_start();  // a pad's presses are keys too, repeating as these do
    SDL_WM_SetCaption("Glimmerwick", "Glimmerwick");
    load_images();
    message.fill('\0');
    srand(static_cast<unsigned>(time(nullptr)));  // random start position, the quake
    Font = LoadImage("SmallStone.png", font_strip_max_w);
    const auto small_dir = DATAPATH;  // where it was found
    FontLarge->Surface = LoadImage("StoneFont.png", font_strip_max_w);
    InitFont(Font);
    InitFont2(FontLarge);
    check_font(InternalFont, small_dir.data(), "SmallStone.png");
    check_font(*FontLarge, DATAPATH.data(), "StoneFont.png");
    sound_start(DATAPATH.data());      // beside the pictures and fonts
    SDL_SetEventFilter(event_filter);  // last: no event is handled before all is ready
}
