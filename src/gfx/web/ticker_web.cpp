// SPDX-License-Identifier: GPL-3.0-or-later
// The page's timers run on its one thread, from the pump (run_due_timers).
#include "gfx/ticker.h"

namespace {

SDL_TimerID timer = nullptr;

}  // namespace

bool start_ticker(Uint32 interval, ticker_callback callback, void* param) {
    stop_ticker();
    timer = SDL_AddTimer(interval, callback, param);
    return timer != nullptr;
}

void stop_ticker() {
    if (timer != nullptr) SDL_RemoveTimer(timer);
    timer = nullptr;
}
