// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/pump.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

#include "gfx/video.h"

namespace {

// Written by the handler on whichever thread the signal meets, read on the main thread.
std::atomic<bool> quit_marked{false};
// Asked inside the event filter, done once SDL's pump is over, outside its event handling.
bool switch_asked = false;
// A window size asked, width << 16 | height, 0 for none: asked in the filter on whichever
// thread pumps SDL's events (the thinking animation's too), made on the main thread.
std::atomic<Uint32> resize_asked{0};
static_assert(std::atomic<bool>::is_always_lock_free, "set inside a signal handler");

extern "C" void mark_quit(int) { quit_marked.store(true); }

void catch_signal(int signal) {
    struct sigaction now {};
    if (sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) return;
    struct sigaction mark {};
    mark.sa_handler = mark_quit;
    sigemptyset(&mark.sa_mask);
    mark.sa_flags = SA_RESTART;
    sigaction(signal, &mark, nullptr);
}

}  // namespace

void catch_quit_signals() {
    catch_signal(SIGINT);
    catch_signal(SIGTERM);
}

void ask_full_screen_switch() {
    switch_asked = true;
}

void ask_window_resize(int w, int h) {
    if (w <= 0 || h <= 0 || w > 0xffff || h > 0xffff) return;
    resize_asked.store(static_cast<Uint32>(w) << 16 | static_cast<Uint32>(h));
}

void pump_events() {
    SDL_PumpEvents();
    if (switch_asked) {
        switch_asked = false;
        SwitchFullScreen();
    }
    if (const Uint32 size = resize_asked.exchange(0); size != 0) {
        ResizeWindow(static_cast<int>(size >> 16), static_cast<int>(size & 0xffff));
    }
    if (!quit_marked.load()) return;
    const SDL_EventFilter filter = SDL_GetEventFilter();
    if (filter == nullptr) return;  // start-up is not over: the quit waits for the filter
    quit_marked.store(false);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    filter(&quit);
}
