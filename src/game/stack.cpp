// SPDX-License-Identifier: GPL-3.0-or-later
#include "stack.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>

namespace {

constexpr rlim_t gewuenscht = rlim_t{1} << 30;
constexpr const char* merker = "GLIMMERWICK_STACK_RAISED";

}  // namespace

void stapel_vergroessern(char** argv) {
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
}
