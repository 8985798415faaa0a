// SPDX-License-Identifier: GPL-3.0-or-later
// The search's threads follow the cores the process may run on, not the machine's count.
#include "engine/cores.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/search.h"

#if defined(__linux__)
#include <sched.h>

namespace {

// The cores this thread may run on now.
std::vector<int> erlaubte_kerne() {
    cpu_set_t maske;
    CPU_ZERO(&maske);
    EXPECT_EQ(sched_getaffinity(0, sizeof maske, &maske), 0);
    std::vector<int> kerne;
    for (int k = 0; k < CPU_SETSIZE; k++) {
        if (CPU_ISSET(k, &maske)) kerne.push_back(k);
    }
    return kerne;
}

// On a new thread bound to kerne (which inherits nothing back to the test's own thread):
// what kerne_verfuegbar and such_threads_wirksam say there.
struct gesehen_t {
    int kerne = -1;
    int wirksam = -1;
};
gesehen_t auf_kernen(const std::vector<int>& kerne) {
    gesehen_t g;
    std::thread t([&] {
        cpu_set_t maske;
        CPU_ZERO(&maske);
        for (int k : kerne) CPU_SET(k, &maske);
        if (sched_setaffinity(0, sizeof maske, &maske) != 0) return;
        g.kerne = kerne_verfuegbar();
        g.wirksam = such_threads_wirksam();
    });
    t.join();
    return g;
}

}  // namespace

TEST(Kerne, FollowTheAffinity) {
    const std::vector<int> alle = erlaubte_kerne();
    ASSERT_FALSE(alle.empty());
    const int vorher = such_threads;
    such_threads = 0;
    // One core, two (where there are), every allowed core, and the last one alone: a mask
    // need not begin at core 0.
    std::vector<std::vector<int>> faelle = {{alle.front()}, alle, {alle.back()}};
    if (alle.size() >= 2) faelle.push_back({alle[0], alle[1]});
    if (alle.size() >= 4) faelle.push_back({alle[0], alle[1], alle[2], alle[3]});
    for (const auto& kerne : faelle) {
        const gesehen_t g = auf_kernen(kerne);
        const int n = static_cast<int>(kerne.size());
        EXPECT_EQ(g.kerne, n) << "cores given: " << n;
        EXPECT_EQ(g.wirksam, std::min(n, such_threads_max)) << "cores given: " << n;
    }
    // A number asked for is kept, whatever the cores.
    such_threads = 3;
    EXPECT_EQ(auf_kernen({alle.front()}).wirksam, 3);
    such_threads = vorher;
    // The test's own thread kept its cores.
    EXPECT_EQ(kerne_verfuegbar(), static_cast<int>(alle.size()));
}
#endif

TEST(Kerne, AtLeastOne) {
    EXPECT_GE(kerne_verfuegbar(), 1);
    EXPECT_LE(kerne_verfuegbar(),
              static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}
