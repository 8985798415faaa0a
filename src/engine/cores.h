// SPDX-License-Identifier: GPL-3.0-or-later
// How many processor cores the calling thread may run on.
#pragma once

// The cores the calling thread may be scheduled on: its CPU affinity where the system has
// one (Linux's sched_getaffinity, which taskset, cgroups' cpusets and containers set), else
// every core the machine has; at least 1.
int kerne_verfuegbar();
