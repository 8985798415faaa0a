// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser's pump does besides SDL's: the filter and the timers (events_web.cpp).
#pragma once

// Takes every event the page has gathered through the event states and the filter.
void filter_web_events();

// Runs the timers that are due, each on the main thread.
void run_due_timers();
