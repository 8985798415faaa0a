// SPDX-License-Identifier: GPL-3.0-or-later
// A quit signal reaches the event filter as a close request, at the next pump, not inside
// the signal handler.
#include "gfx/pump.h"

#include <gtest/gtest.h>

#include <csignal>

#include "gfx_test_util.h"

namespace {

int closes = 0;

int count_closes(const SDL_Event* e) {
    if (e->type == SDL_QUIT) closes++;
    return 1;
}

TEST(Pump, AQuitSignalIsACloseRequestAtTheNextPump) {
    open_video32();
    catch_quit_signals();
    for (int signal : {SIGTERM, SIGINT}) {
        closes = 0;
        SDL_SetEventFilter(count_closes);
        std::raise(signal);
        EXPECT_EQ(closes, 0) << signal;  // nothing ran inside the handler
        pump_events();
        EXPECT_EQ(closes, 1) << signal;
        pump_events();
        EXPECT_EQ(closes, 1) << signal;  // one signal, one close
    }
    // Before the filter is installed the quit waits for it.
    SDL_SetEventFilter(nullptr);
    closes = 0;
    std::raise(SIGTERM);
    pump_events();
    SDL_SetEventFilter(count_closes);
    EXPECT_EQ(closes, 0);
    pump_events();
    EXPECT_EQ(closes, 1);
    SDL_SetEventFilter(nullptr);
}

TEST(Pump, AnIgnoredSignalStaysIgnored) {
    std::signal(SIGINT, SIG_IGN);
    catch_quit_signals();
    struct sigaction now {};
    ASSERT_EQ(sigaction(SIGINT, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
}

}  // namespace
