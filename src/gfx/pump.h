// SPDX-License-Identifier: GPL-3.0-or-later
// Letting SDL deliver events on the main thread, and the signals that ask the game to quit.
#pragma once

#include <SDL.h>

// Takes SIGINT, SIGTERM, SIGHUP and SIGQUIT (unless they are ignored) before SDL starts,
// which then leaves them alone: a signal only marks a quit, so that nothing runs inside the
// handler; the next pump_events hands it to the event filter as a close request, as if the
// window was closed.
void catch_quit_signals();

// Asks for a switch between the window and the full screen, from inside the event filter:
// the next pump_events makes it, once SDL has handed out the events it read.
void ask_full_screen_switch();

// Asks for the window to be made w x h (the desktop resized it), from inside the event
// filter: the next pump_events makes it, as it makes a switch of the full screen.
void ask_window_resize(int w, int h);

// Pumps SDL's events, so that the event filter sees each as it arrives, then a quit marked
// by a signal, once the filter is installed; a switch of the full screen asked meanwhile is
// made between the two.
void pump_events();

// Hands an event that the program makes itself (a pad's key) to the event filter as SDL
// hands its own: dropped while its type is switched off, queued for the waits when the
// filter keeps it.
void deliver_event(SDL_Event* event);

// Sleeps until the display has an event for pump_events, a quit signal came, or ms
// milliseconds have passed (ms < 0: no time of its own); at most a quarter of a second, as
// SDL keeps a few duties of its own in its pump (holding off the screen saver, taking the
// full screen back with the focus), and at most 10 ms while a key that repeats is held down
// or a joystick is open, which only a pump notices. Where the display gives no descriptor
// to wait on (the browser, a framebuffer), sleeps 10 ms at most, as a poll would.
void sleep_until_event(int ms);

// Runs the timers that are due where there is no timer thread to run them (the browser),
// and lets the page draw and take input during a long computation; nothing natively.
#ifdef __EMSCRIPTEN__
void pump_timers();
#else
inline void pump_timers() {}
#endif
