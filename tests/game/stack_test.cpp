// SPDX-License-Identifier: GPL-3.0-or-later
// The game runs on a stack big enough for its nested games, threads keep small stacks when
// the stack limit was raised, and a nested game is refused when the stack is nearly gone.
#include "game/stack.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>

#include <cstdlib>
#include <thread>

// clang says whether the thread checker is on through __has_feature, g++ 12 by a macro.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define GLIMMERWICK_UNDER_TSAN 1
#endif
#endif
#ifndef GLIMMERWICK_UNDER_TSAN
#define GLIMMERWICK_UNDER_TSAN 0
#endif

namespace {

// Sets the stack limit to groesse, the limit before in *vorher; false where the hard limit is
// lower.
bool stapel_grenze(rlim_t groesse, rlimit* vorher) {
    if (getrlimit(RLIMIT_STACK, vorher) != 0) return false;
    if (vorher->rlim_max != RLIM_INFINITY && vorher->rlim_max < groesse) return false;
    rlimit neu = *vorher;
    neu.rlim_cur = groesse;
    return setrlimit(RLIMIT_STACK, &neu) == 0;
}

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
    if (!stapel_grenze(rlim_t{1} << 30, &grenze)) GTEST_SKIP() << "hard limit too low";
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

// What the game saw of its stack where auf_grossem_stapel ran it.
long rest_im_spiel = 0;
char** argv_im_spiel = nullptr;
pthread_t faden_im_spiel;

void spiel_probe(char** argv) {
    stapel_vermessen();
    rest_im_spiel = stapel_rest();
    argv_im_spiel = argv;
    faden_im_spiel = pthread_self();
}

// Under the usual limit of 8 MB the game gets a gigabyte of stack at once, without starting
// the program again; under no limit at all it runs where it was called, on the main stack.
TEST(GameStack, AGigabyteForTheNestedGamesWithoutAStartAgain) {
    char name[] = "glimmerwick";
    char* argv[] = {name, nullptr};
    rlimit grenze{};
    if (!stapel_grenze(rlim_t{8} << 20, &grenze)) GTEST_SKIP() << "hard limit too low";
    auf_grossem_stapel(spiel_probe, argv);
    EXPECT_EQ(argv_im_spiel, argv);
    EXPECT_FALSE(pthread_equal(faden_im_spiel, pthread_self()));
    // A 32-bit process may have room for half of it only.
    EXPECT_GT(rest_im_spiel,
              static_cast<long>((sizeof(void*) < 8 ? 1l << 29 : 1l << 30) - (1l << 20)));
    rlimit offen = grenze;
    offen.rlim_cur = RLIM_INFINITY;
    // qemu's user mode takes a stack limit without applying it, and says the old one after.
    rlimit gesetzt{};
    if (grenze.rlim_max == RLIM_INFINITY && setrlimit(RLIMIT_STACK, &offen) == 0 &&
        getrlimit(RLIMIT_STACK, &gesetzt) == 0 && gesetzt.rlim_cur == RLIM_INFINITY) {
        argv_im_spiel = nullptr;
        auf_grossem_stapel(spiel_probe, argv);
        EXPECT_EQ(argv_im_spiel, argv);
        EXPECT_TRUE(pthread_equal(faden_im_spiel, pthread_self()));
    }
    setrlimit(RLIMIT_STACK, &grenze);
    stapel_vermessen();  // the main thread's again, for the tests after
}

// Goes deeper by frames of about 16 kB until no room is left for another game; the depth.
// The call goes through a pointer the compiler cannot see through, so that it stays a call.
int bis_kein_raum(int tiefe);
int (*volatile tiefer)(int) = bis_kein_raum;

int bis_kein_raum(int tiefe) {
    volatile char rahmen[16384];
    rahmen[0] = 1;
    if (!raum_fuer_ein_spiel()) return tiefe;
    const int n = tiefer(tiefe + 1);
    return rahmen[0] == 1 ? n : -1;
}

// With a stack of 8 MB, as where it cannot be raised: games nest until about a megabyte is
// left, and then one more is refused with one line, long before the stack runs out.
TEST(MainStack, AFurtherGameIsRefusedWhenTheStackIsNearlyGone) {
#if defined(__SANITIZE_THREAD__) || GLIMMERWICK_UNDER_TSAN
    // The thread checker's own bookkeeping of a stack used to its last megabyte fails now
    // and then (a fault in its shadow memory); the test has a single thread to check anyway.
    GTEST_SKIP() << "not under the thread checker";
#endif
    const rlim_t acht = rlim_t{8} << 20;
    rlimit grenze{};
    if (!stapel_grenze(acht, &grenze)) GTEST_SKIP() << "hard limit too low";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            stapel_vermessen();
            const long anfang = stapel_rest();
            if (anfang < (6l << 20) || anfang > static_cast<long>(acht)) std::exit(3);
            const int tiefe = bis_kein_raum(0);
            // Every frame but the last few fitted: the stack was used to within the reserve.
            std::exit(static_cast<long>(tiefe) * 16384 > anfang - stapel_reserve - (1l << 20) ? 0
                                                                                              : 4);
        },
        testing::ExitedWithCode(0),
        "^glimmerwick: no room left on the stack for another game inside this one; exit and "
        "start again to play on\n$");
    setrlimit(RLIMIT_STACK, &grenze);
    std::thread([] { EXPECT_EQ(stapel_rest(), -1); }).join();  // known for the main thread only
}

}  // namespace
