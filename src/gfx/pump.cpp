// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/pump.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "gfx/pad.h"
#include "gfx/video.h"
#include "gfx/x11_connection.h"

namespace {

// Written by the handler on whichever thread the signal meets, read on the main thread.
std::atomic<bool> quit_marked{false};
// Asked inside the event filter, done once SDL's pump is over, outside its event handling.
bool switch_asked = false;
// Both ends of the pipe through which the handler wakes a sleeping wait (-1: none).
int wake_read = -1;
std::atomic<int> wake_write{-1};

// A window size asked, width << 16 | height, 0 for none: asked inside the event filter, made
// once SDL's pump is over, as a switch of the full screen is. The game's one thread pumps
// (the thinking animation's timer only marks a frame as due).
std::atomic<Uint32> resize_asked{0};
static_assert(std::atomic<bool>::is_always_lock_free, "set inside a signal handler");
static_assert(std::atomic<int>::is_always_lock_free, "read inside a signal handler");

extern "C" void mark_quit(int) {
    quit_marked.store(true);
    const int saved = errno;
    const int fd = wake_write.load();
    if (fd >= 0 && write(fd, "q", 1) < 0) {
        // full: a wake is waiting to be read already
    }
    errno = saved;
}

// The pipe, once; neither end blocks, and neither is handed on to a program started later.
void open_wake_pipe() {
    if (wake_read >= 0) return;
    int ends[2];
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return;
    wake_read = ends[0];
    wake_write.store(ends[1]);
}

void drain_wake_pipe() {
    char bytes[64];
    while (read(wake_read, bytes, sizeof bytes) > 0) {
    }
}

void catch_signal(int signal) {
    struct sigaction now {};
    if (sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) return;
    struct sigaction mark {};
    mark.sa_handler = mark_quit;
    sigemptyset(&mark.sa_mask);
    mark.sa_flags = SA_RESTART;
    sigaction(signal, &mark, nullptr);
}

// The longest sleep between two pumps, and a poll's pace where nothing can be waited on.
constexpr int longest_sleep_ms = 250;
constexpr int poll_ms = 10;

// A key that SDL repeats while it is held: any down but the locks, which SDL shows as held
// while they are on.
bool repeating_key_held() {
    int count = 0;
    const Uint8* keys = SDL_GetKeyState(&count);
    for (int k = 0; k < count; k++) {
        if (keys[k] && k != SDLK_NUMLOCK && k != SDLK_CAPSLOCK && k != SDLK_SCROLLOCK) return true;
    }
    return false;
}

}  // namespace

void catch_quit_signals() {
    open_wake_pipe();
    catch_signal(SIGINT);
    catch_signal(SIGTERM);
    // A terminal closed, a desktop session ended, a quit from the keyboard.
    catch_signal(SIGHUP);
    catch_signal(SIGQUIT);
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
    pad_pump();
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

void deliver_event(SDL_Event* event) {
    if (SDL_EventState(event->type, SDL_QUERY) != SDL_ENABLE) return;
    const SDL_EventFilter filter = SDL_GetEventFilter();
    if (filter != nullptr && filter(event) == 0) return;
    SDL_PushEvent(event);  // which calls no filter
}

void sleep_until_event(int ms) {
    int bound = ms < 0 || ms > longest_sleep_ms ? longest_sleep_ms : ms;
    const int display = x11_event_descriptor();
    if (display < 0 || wake_read < 0) {
        SDL_Delay(static_cast<Uint32>(bound < poll_ms ? bound : poll_ms));
        return;
    }
    if (x11_events_queued()) return;  // read meanwhile: the next pump hands them out
    if (repeating_key_held() || (SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_NumJoysticks() > 0)) {
        if (bound > poll_ms) bound = poll_ms;
    }
    pollfd fds[2] = {{display, POLLIN, 0}, {wake_read, POLLIN, 0}};
    const int ready = poll(fds, 2, bound);
    if (ready <= 0) return;  // the time is up, or another signal: the caller pumps again
    if (fds[1].revents != 0) drain_wake_pipe();
    // A connection that failed stays "ready": the pump reports it, a poll's pace meanwhile.
    if ((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
        SDL_Delay(static_cast<Uint32>(bound < poll_ms ? bound : poll_ms));
    }
}
