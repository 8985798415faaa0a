// SPDX-License-Identifier: GPL-3.0-or-later
// The cores a thread may use. std::thread::hardware_concurrency counts the machine's cores
// and ignores the affinity, so a game started on two cores of fifteen would start fifteen
// workers that take turns on those two.
#include "cores.h"

#include <thread>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#define GLIMMERWICK_AFFINITAET 1
#endif

int kerne_verfuegbar() {
#ifdef GLIMMERWICK_AFFINITAET
    // Room for 32768 cores (4 KiB), more than Linux's largest configuration: the kernel
    // refuses a mask shorter than its count of possible cores, which may pass cpu_set_t's
    // 1024.
    constexpr int kerne_max = 32768;
    static_assert(kerne_max % (8 * sizeof(cpu_set_t)) == 0);
    cpu_set_t maske[kerne_max / (8 * sizeof(cpu_set_t))];
    const std::size_t bytes = sizeof maske;
    CPU_ZERO_S(bytes, maske);
    if (sched_getaffinity(0, bytes, maske) == 0) {
        const int n = CPU_COUNT_S(bytes, maske);
        if (n > 0) return n;
    }
#endif
    const unsigned kerne = std::thread::hardware_concurrency();
    return kerne == 0 ? 1 : static_cast<int>(kerne);
}
