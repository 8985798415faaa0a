// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed positions that the benchmark and `glimmerwick-engine bench` search.
#pragma once

struct bench_stellung_t {
    const char* name;
    const char* fen;  // placement and side to move
};

inline constexpr bench_stellung_t bench_stellungen[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w"},
    {"open-b", "nkr1r3/p1b3b1/2p1p3/1p1p4/4P1P1/7P/1NPP1P2/1RQ1K1RN b"},
    {"attack-w", "r7/p2n2k1/2ppq3/3B4/Pp1P4/1P1QPPK1/R1P3P1/2B3N1 w"},
    {"queen-w", "5r1b/p3p3/3n3k/3Q1ppp/8/PPPP3P/8/RKRNBN2 b"},
    {"knights-b", "3q1bnr/3pp1k1/8/ppP2pp1/1n2P2p/P2B1P1P/1PQP2P1/R1B1K1NR b"},
    {"corner-w", "b1rn1rnk/1pq1pp2/2p3pp/p3P2B/1R6/P3N1PN/5P1P/Q6K w"},
};

// Depth of `glimmerwick-engine bench`.
inline constexpr int bench_tiefe = 4;
