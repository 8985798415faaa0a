// SPDX-License-Identifier: GPL-3.0-or-later
// The pump in the browser: the page only draws the canvas and delivers input while the
// program waits, so the pump lets it do both (through the asynchronous stack) when it has
// not for a while, then hands the events to the filter and runs the timers that are due.
#include <SDL.h>
#include <emscripten.h>

#include "gfx/pump.h"
#include "gfx/web/web.h"

namespace {

// A frame of a 60 Hz display: often enough to draw every frame and hear every press, rare
// enough that a search loses little time to the page.
constexpr Uint32 breath_ms = 16;
Uint32 last_breath = 0;

void breathe() {
    const Uint32 now = SDL_GetTicks();
    if (now - last_breath < breath_ms) return;
    emscripten_sleep(0);
    last_breath = SDL_GetTicks();
}

}  // namespace

// A page has no signals: closing the tab ends it without asking.
void catch_quit_signals() {}

void pump_events() {
    breathe();
    filter_web_events();
    run_due_timers();
}

void pump_timers() {
    breathe();
    run_due_timers();
}
