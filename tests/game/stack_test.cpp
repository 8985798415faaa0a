// SPDX-License-Identifier: GPL-3.0-or-later
// Threads keep small stacks when the game has raised the stack limit for its nested games.
#include "game/stack.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>

#include <cstdlib>
#include <thread>

namespace {

// The stack size of a thread started now, with the stack limit raised to a gigabyte.
size_t stack_of_a_new_thread() {
    size_t size = 0;
    std::thread([&] {
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) != 0) return;
        pthread_attr_getstacksize(&attr, &size);
        pthread_attr_destroy(&attr);
    }).join();
    return size;
}

// The death test's child is the test program started again, so it starts with the raised
// limit, as the game does after raising it.
TEST(ThreadStack, StaysSmallWhenTheLimitIsRaised) {
    rlimit grenze{};
    ASSERT_EQ(getrlimit(RLIMIT_STACK, &grenze), 0);
    const rlim_t gross = rlim_t{1} << 30;
    if (grenze.rlim_max != RLIM_INFINITY && grenze.rlim_max < gross) GTEST_SKIP() << "hard limit too low";
    rlimit erhoeht = grenze;
    erhoeht.rlim_cur = gross;
    ASSERT_EQ(setrlimit(RLIMIT_STACK, &erhoeht), 0);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            thread_stapel_begrenzen();
            // A gigabyte for each of a few threads would not fit a 32-bit process.
            for (int i = 0; i < 8; i++)
                if (stack_of_a_new_thread() > thread_stapel + (1u << 20)) std::exit(1);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    setrlimit(RLIMIT_STACK, &grenze);
}

}  // namespace
