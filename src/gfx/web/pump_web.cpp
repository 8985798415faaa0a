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

// The longest sleep while nothing happens, as the window's: the page has no timed jobs of
// SDL's to run, but a pad that appears unannounced is seen within it.
constexpr int longest_sleep_ms = 250;
// The pace while a pad is open, whose buttons come as no event of the page's.
constexpr int poll_ms = 10;

// Sleeps until the page has input for the game or ms have passed. The listeners catch each
// event before the game's own handlers, which queue it during the same dispatch, so the
// game wakes just after them.
// clang-format off
EM_ASYNC_JS(void, sleep_until_input, (int ms), {
    await new Promise((wake) => {
        const types = ["mousedown", "mouseup", "mousemove", "keydown", "keyup", "touchstart",
                       "touchmove", "touchend", "touchcancel", "gamepadconnected"];
        let timer = 0;
        const done = () => {
            clearTimeout(timer);
            for (const type of types) removeEventListener(type, soon, true);
            wake();
        };
        const soon = () => setTimeout(done, 0);
        timer = setTimeout(done, ms);
        for (const type of types) addEventListener(type, soon, true);
    });
});

// Whether the browser reports a pad. Its list has empty places, which SDL counts as pads.
EM_JS(int, page_has_pad, (), {
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    for (const pad of pads) {
        if (pad) return 1;
    }
    return 0;
});
// clang-format on

void sleep_until_event(int ms) {
    int bound = ms < 0 || ms > longest_sleep_ms ? longest_sleep_ms : ms;
    if (bound > poll_ms && page_has_pad()) bound = poll_ms;
    bound = ms_until_due_timer(bound);
    if (bound > 0) sleep_until_input(bound);
}
