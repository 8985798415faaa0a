// SPDX-License-Identifier: GPL-3.0-or-later
// A repeating timer, for the thinking animation.
#pragma once

#include <SDL.h>

// Called every interval milliseconds, on another thread natively; returns the next
// interval (0 ends the timer).
using ticker_callback = Uint32 (*)(Uint32 interval, void* param);

// Starts the one timer (after stopping one that runs): natively a thread of the program's
// own that sleeps between the calls, where SDL 1.2's timer thread wakes every millisecond
// while its timers may run; in the browser the page's timers, which the pump runs. False when
// it cannot be started.
bool start_ticker(Uint32 interval, ticker_callback callback, void* param);

// Stops the timer; returns once its callback runs no more.
void stop_ticker();
