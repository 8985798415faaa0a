// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/ticker.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// A single thread runs tick, sleeping on the condition variable until each deadline; stop_ticker
// sets the flag under m, wakes the thread and joins it.
struct ticker_t {
    std::mutex m;
    std::condition_variable stop;
    bool stopping = false;  // under m
    std::thread thread;
};

// Never destroyed: the process may end (the window closed while the computer thinks) while
// the thread still waits on it.
ticker_t& ticker = *new ticker_t;

void tick(Uint32 interval, ticker_callback callback, void* param) {
    using clock = std::chrono::steady_clock;
    std::unique_lock<std::mutex> l(ticker.m);
    clock::time_point next = clock::now();
    while (interval != 0) {
        // Counted from the last deadline, so the callback's time adds no drift: after 30 ms of a
        // 100 ms interval, 70 remain.
        next += std::chrono::milliseconds(interval);
        if (ticker.stop.wait_until(l, next, [] { return ticker.stopping; })) return;
        // Unlocked, so that stop_ticker can set the flag during a callback; the next wait sees it
        // at once.
        l.unlock();
        interval = callback(interval, param);
        l.lock();
    }
}

}  // namespace

bool start_ticker(Uint32 interval, ticker_callback callback, void* param) {
    stop_ticker();
    ticker.stopping = false;
    try {
        ticker.thread = std::thread(tick, interval, callback, param);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void stop_ticker() {
    // Still joinable after a callback returned 0: the ended thread is joined here too.
    if (!ticker.thread.joinable()) return;
    {
        std::lock_guard<std::mutex> l(ticker.m);
        ticker.stopping = true;
    }
    ticker.stop.notify_all();
    ticker.thread.join();
}
