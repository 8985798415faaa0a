// SPDX-License-Identifier: GPL-3.0-or-later
// The pump in the browser: the page only draws the canvas and delivers input while the
// program waits, so the pump lets it do both (through the asynchronous stack) when it has
// not for a while, then hands the events to the filter and runs the timers that are due.
#include <SDL.h>
#include <emscripten.h>

#include "gfx/pad.h"
#include "gfx/pump.h"
#include "gfx/web/web.h"

namespace {

// A frame of a 60 Hz display, for the animations: every frame drawn, every press heard.
constexpr Uint32 frame_ms = 16;
// During a search, whose frames come every 50 ms: each breath costs the search a few
// milliseconds, and the page stays well within a tenth of a second.
constexpr Uint32 search_breath_ms = 30;
Uint32 last_breath = 0;

void breathe(Uint32 every) {
    const Uint32 now = SDL_GetTicks();
    if (now - last_breath < every) return;
    emscripten_sleep(0);
    last_breath = SDL_GetTicks();
}

}  // namespace

// A page has no signals: closing the tab ends it without asking.
void catch_quit_signals() {}

// A page takes the full screen only from the browser (its own F11, or --fullscreen at the
// first press), never by a switch of the game's.
void ask_full_screen_switch() {}
void ask_window_resize(int, int) {}

void pump_events() {
    breathe(frame_ms);
    filter_web_events();
    pad_pump();
    run_due_timers();
}

void deliver_event(SDL_Event* event) {
    filter_web_event(event);
}

void pump_timers() {
    breathe(search_breath_ms);
    run_due_timers();
}

// The page gives no descriptor to wait on: a short sleep, in which it draws and takes input.
void sleep_until_event(int ms) {
    constexpr int poll_ms = 10;
    SDL_Delay(static_cast<Uint32>(ms < 0 || ms > poll_ms ? poll_ms : ms));
}
