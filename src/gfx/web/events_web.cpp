// SPDX-License-Identifier: GPL-3.0-or-later
// SDL 1.2's event filter, event states and repeating timers for the browser's SDL, which has
// none of them. Events reach the filter as SDL's own do natively: in pump_events, one at a
// time, the ones switched off dropped first; what the filter keeps waits in a queue of
// SDL 1.2's length for SDL_PeepEvents. Timers run on the main thread when the pump or the
// search's hook finds them due, since the page has no timer thread to run them on.
#include <SDL.h>
#include <emscripten.h>

#include <array>

#include "gfx/web/web.h"

namespace {

glimmerwick_event_filter filter = nullptr;

// The event types switched off, few at a time.
std::array<Uint32, 16> ignored{};
int ignored_count = 0;

int ignored_at(Uint32 type) {
    for (int i = 0; i < ignored_count; i++) {
        if (ignored[i] == type) return i;
    }
    return -1;
}

// The events the filter kept, oldest first; a full queue drops new ones, as SDL 1.2's does.
constexpr int queue_size = 128;
std::array<SDL_Event, queue_size> queue{};
int queue_head = 0;
int queue_count = 0;

struct timer_slot {
    bool used;
    Uint32 interval;
    Uint32 due;
    glimmerwick_timer_callback callback;
    void* param;
};

}  // namespace

struct glimmerwick_timer {
    timer_slot slot;
};

namespace {

std::array<glimmerwick_timer, 8> timers{};

}  // namespace

extern "C" void glimmerwick_set_event_filter(glimmerwick_event_filter f) {
    filter = f;
}

extern "C" glimmerwick_event_filter glimmerwick_get_event_filter(void) {
    return filter;
}

extern "C" Uint8 glimmerwick_event_state(Uint32 type, int state) {
    const int at = ignored_at(type);
    const Uint8 before = at < 0 ? SDL_ENABLE : SDL_IGNORE;
    if (state == SDL_IGNORE && at < 0 && ignored_count < static_cast<int>(ignored.size())) {
        ignored[ignored_count++] = type;
    } else if (state == SDL_ENABLE && at >= 0) {
        ignored[at] = ignored[--ignored_count];
    }
    return before;
}

extern "C" int glimmerwick_peep_events(SDL_Event* events, int count, SDL_eventaction action,
                                       Uint32 from, Uint32 to) {
    if (action != SDL_GETEVENT || count < 1 || queue_count == 0) return 0;
    const SDL_Event& e = queue[queue_head];
    if (e.type < from || e.type > to) return 0;
    events[0] = e;
    queue_head = (queue_head + 1) % queue_size;
    queue_count--;
    return 1;
}

extern "C" glimmerwick_timer_id glimmerwick_add_timer(Uint32 interval,
                                                      glimmerwick_timer_callback callback,
                                                      void* param) {
    for (glimmerwick_timer& t : timers) {
        if (t.slot.used) continue;
        t.slot = {true, interval, SDL_GetTicks() + interval, callback, param};
        return &t;
    }
    SDL_SetError("no free timer");
    return nullptr;
}

extern "C" SDL_bool glimmerwick_remove_timer(glimmerwick_timer_id timer) {
    if (timer == nullptr || !timer->slot.used) return SDL_FALSE;
    timer->slot.used = false;
    return SDL_TRUE;
}

namespace {

// The page's next event, with the pointer's and the keys' state brought up to it first, as
// SDL 1.2 has them when its filter sees an event (the browser's SDL_PumpEvents would bring
// them up to the last event at once). A held key's repeats are left out: SDL 1.2 repeats
// keys only when asked to. 0 when there is none.
// clang-format off
EM_JS(int, next_page_event, (SDL_Event* event), {
    while (SDL.events.length > 0) {
        var e = SDL.events.shift();
        if (typeof e != "number" && e.type == "keydown" && e.repeat) continue;
        if (typeof e != "number") SDL.handleEvent(e);
        if (SDL.makeCEvent(e, event) !== false) return 1;
    }
    return 0;
});
// clang-format on

}  // namespace

void filter_web_event(SDL_Event* e) {
    if (ignored_at(e->type) >= 0) return;
    // The filter may start a nested game, which pumps on: the queue is in order then.
    if (filter != nullptr && filter(e) == 0) return;
    if (queue_count == queue_size) return;
    queue[(queue_head + queue_count) % queue_size] = *e;
    queue_count++;
}

void filter_web_events() {
    SDL_Event e;
    while (next_page_event(&e)) filter_web_event(&e);
}

int ms_until_due_timer(int most) {
    const Uint32 now = SDL_GetTicks();
    int ms = most;
    for (const glimmerwick_timer& t : timers) {
        if (!t.slot.used) continue;
        const Sint32 left = static_cast<Sint32>(t.slot.due - now);
        if (left < ms) ms = left < 0 ? 0 : static_cast<int>(left);
    }
    return ms;
}

void run_due_timers() {
    const Uint32 now = SDL_GetTicks();
    for (glimmerwick_timer& t : timers) {
        timer_slot& s = t.slot;
        if (!s.used || static_cast<Sint32>(now - s.due) < 0) continue;
        const Uint32 next = s.callback(s.interval, s.param);
        if (!s.used) continue;  // removed by its own callback
        if (next == 0) {
            s.used = false;
        } else {
            s.interval = next;
            s.due = now + next;
        }
    }
}
