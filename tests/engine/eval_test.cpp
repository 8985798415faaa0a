// SPDX-License-Identifier: GPL-3.0-or-later
// The static evaluation's totals.
#include "engine/eval.h"

#include <gtest/gtest.h>

#include "engine/board.h"
#include "test_util.h"

namespace {

std::pair<int, int> wertung(farbname_t seite, const brett_t& b) {
    int pw, ps;
    punkte(seite, &b, &pw, &ps);
    return {pw, ps};
}

}  // namespace

TEST(Punkte, KnownTotals) {
    const brett_t start = stellung("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    const brett_t dame = stellung({{4, 7, 6}, {4, 0, -6}, {4, 4, 5}, {4, 1, -1}});
    struct fall {
        const char* name;
        brett_t brett;
        farbname_t seite;
        std::pair<int, int> erwartet;
    };
    const fall faelle[] = {
        {"start, white to move", start, weiss, {803, 703}},
        {"start, black to move", start, schwarz, {703, 803}},
        {"queen threatens the black king, white to move", dame, weiss, {895, 330 - 4000}},
        {"queen threatens the black king, black to move", dame, schwarz, {750, 310}},
        {"no kings at all", stellung({{0, 0, 5}, {7, 7, -4}}), weiss, {0, 0}},
        // Black's lone king: 300 + 3 free neighbours (30); white lost its king.
        {"only the black king", stellung({{7, 7, -6}}), weiss, {-10000, 330}},
    };
    for (const auto& f : faelle) EXPECT_EQ(wertung(f.seite, f.brett), f.erwartet) << f.name;
}

TEST(Punkte, PawnAdvanceAndTheSquareInFront) {
    // Totals with only the two kings far apart, then with a white pawn added, black to move:
    // the difference is the pawn's advance value plus its base value.
    const brett_t ohne = stellung({{0, 7, 6}, {0, 0, -6}});
    const auto basis = wertung(schwarz, ohne);
    struct fall {
        const char* name;
        std::initializer_list<figur_auf_feld> extra;
        int beitrag_weiss;
    };
    const fall faelle[] = {
        {"start row", {{4, 6, 1}}, 0 + 10},
        {"three rows advanced", {{4, 3, 1}}, 15 + 10},
        {"row 1, way free", {{4, 1, 1}}, 85 + 10},
        {"row 1, way blocked", {{4, 1, 1}, {4, 0, -3}}, 25 + 10},
    };
    for (const auto& f : faelle) {
        brett_t b = ohne;
        for (const auto& p : f.extra) b[p.y * 8 + p.x] = p.code;
        EXPECT_EQ(wertung(schwarz, b).first - basis.first, f.beitrag_weiss) << f.name;
    }
}

TEST(Punkte, EnemyNeighboursOfTheKingCountHalf) {
    // White king on a8 with a black pawn beside it, black to move:
    // 300 + two free neighbours (20) + (0 - 10) / 2.
    const brett_t b = stellung({{0, 0, 6}, {1, 0, -1}, {7, 7, -6}});
    EXPECT_EQ(wertung(schwarz, b).first, 315);
}

TEST(Punkte, EqualTotalsAreSeparated) {
    // Black's king to move: 300 + 30 + 30 / 2 = 345; white's king 330 and a pawn on row 5
    // worth 5 + 10: equal totals, so white gets one more.
    const brett_t b = stellung({{0, 7, 6}, {0, 0, -6}, {4, 5, 1}});
    EXPECT_EQ(wertung(schwarz, b), std::make_pair(346, 345));
}
