// SPDX-License-Identifier: GPL-3.0-or-later
#include "stack.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>

namespace {

constexpr rlim_t gewuenscht = rlim_t{1} << 30;
constexpr const char* merker = "GLIMMERWICK_STACK_RAISED";

}  // namespace

void thread_stapel_begrenzen() {
#if defined(__GLIBC__)
    rlimit grenze{};
    if (getrlimit(RLIMIT_STACK, &grenze) != 0) return;
    if (grenze.rlim_cur != RLIM_INFINITY && grenze.rlim_cur <= thread_stapel) return;
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return;
    if (pthread_attr_setstacksize(&attr, thread_stapel) == 0) pthread_setattr_default_np(&attr);
    pthread_attr_destroy(&attr);
#endif
}

void stapel_vergroessern(char** argv) {
    thread_stapel_begrenzen();  // the limit may have been raised before this start
    rlimit grenze{};
    if (getrlimit(RLIMIT_STACK, &grenze) != 0) return;
    if (grenze.rlim_cur == RLIM_INFINITY || grenze.rlim_cur >= gewuenscht) return;
    if (std::getenv(merker) != nullptr) return;  // already started again once
    const rlim_t neu = grenze.rlim_max == RLIM_INFINITY || grenze.rlim_max > gewuenscht
                           ? gewuenscht
                           : grenze.rlim_max;
    if (neu <= grenze.rlim_cur) return;
    grenze.rlim_cur = neu;
    if (setrlimit(RLIMIT_STACK, &grenze) != 0) return;
    // The main thread's stack takes its size from the limit at start: start again.
    setenv(merker, "1", 1);
    execv("/proc/self/exe", argv);
    unsetenv(merker);  // could not start again: go on with the stack there is
    thread_stapel_begrenzen();
}
