// SPDX-License-Identifier: GPL-3.0-or-later
// Letting SDL deliver events on the main thread, and the signals that ask the game to quit.
#pragma once

// Takes SIGINT and SIGTERM (unless they are ignored) before SDL starts, which then leaves
// them alone: a signal only marks a quit, so that nothing runs inside the handler; the next
// pump_events hands it to the event filter as a close request, as if the window was closed.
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

// Runs the timers that are due where there is no timer thread to run them (the browser),
// and lets the page draw and take input during a long computation; nothing natively.
#ifdef __EMSCRIPTEN__
void pump_timers();
#else
inline void pump_timers() {}
#endif
