// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser's pump does besides SDL's: the filter and the timers (events_web.cpp).
#pragma once

#include <SDL.h>

// Takes every event the page has gathered through the event states and the filter.
void filter_web_events();

// Hands one event through the event states and the filter to the queue.
void filter_web_event(SDL_Event* event);

// The milliseconds until the next timer is due: 0 when one is, most when none is sooner.
int ms_until_due_timer(int most);

// Runs the timers that are due, each on the main thread.
void run_due_timers();
