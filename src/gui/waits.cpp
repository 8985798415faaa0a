// SPDX-License-Identifier: GPL-3.0-or-later
// The turn loop's waits and the pointer-event switch.
#include "waits.h"

#include <SDL.h>

#include "gfx/pump.h"
#include "gui.h"
#include "ui_state.h"

SDL_Event event;
SDL_EventFilter event_filter = nullptr;

// The keys act only while the pointer events are on (only F11 acts at any time), so they
// always reach the filter. A key cursor that is shown appears and disappears with them.
void zeiger_schalten(int an) {
    if (an) {
        SDL_EventState(SDL_MOUSEMOTION, SDL_ENABLE);
        SDL_EventState(SDL_MOUSEBUTTONDOWN, SDL_ENABLE);
    } else {
        SDL_EventState(SDL_MOUSEBUTTONDOWN, SDL_IGNORE);
        SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    }
    if (key_cursor_shown) brett_anzeigen(1, 1);
}

// SDL_WaitEvent's own loop, pumping through pump_events so that a quit signal is seen too;
// between pumps it sleeps until the display has something for it.
void ereignis_warten() {
    for (;;) {
        pump_events();
        if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) return;
        sleep_until_event(-1);
    }
}

// The pauses (the hint's marker, "you are ... now", the result text) come while the pointer
// events are off; SDL still delivers what else arrives, so closing the window during a
// pause ends the game at once rather than when the pause is over.
void warten_ms(int ms) {
    const Uint32 ende = SDL_GetTicks() + static_cast<Uint32>(ms);
    for (;;) {
        pump_events();
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) {
        }
        const Uint32 jetzt = SDL_GetTicks();
        if (static_cast<Sint32>(ende - jetzt) <= 0) return;
        sleep_until_event(static_cast<int>(ende - jetzt));
    }
}
