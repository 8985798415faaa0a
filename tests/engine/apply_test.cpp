// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying out moves: explosions, promotion and castling.
#include "engine/apply.h"

#include <gtest/gtest.h>

#include "engine/board.h"
#include "test_util.h"

namespace {

// One row of the table: a position, a move and the position expected after it, which the test
// below plays out and compares whole.
struct fall {
    const char* name;
    const char* vorher;
    // Column and row of the origin, then of the target, with row 0 first in the placement text:
    // {0, 7, 3, 4} takes the bishop from the last row's first square to the queen.
    zug_t zug;
    const char* nachher;
};

}  // namespace

TEST(Anwenden, MovesAndExplosions) {
    // A capture removes the capturing piece too, so a pawn capturing on the last row leaves no
    // queen. Castling is given as the king's step alone, and the rook must follow.
    const fall faelle[] = {
        // A bishop from afar: origin, target and all eight neighbours go; two squares off stay.
        {"bishop blast",
         "8/8/3p4/2ppp3/1ppqpp2/3pp3/3p4/B7",
         {0, 7, 3, 4},
         "8/8/3p4/8/1p3p2/8/3p4/8"},
        {"corner blast", "rn6/pp6/8/8/8/8/8/R7", {0, 7, 0, 0}, "8/8/8/8/8/8/8/8"},
        {"knight kills own king", "8/8/8/3p4/4K3/2N5/8/8", {2, 5, 3, 3}, "8/8/8/8/8/8/8/8"},
        {"king captures and dies", "8/8/8/3pp3/4K3/8/8/7k", {4, 4, 4, 3}, "8/8/8/8/8/8/8/7k"},
        {"white promotes", "8/P7/8/8/8/8/8/8", {0, 1, 0, 0}, "Q7/8/8/8/8/8/8/8"},
        {"black promotes", "8/8/8/8/8/8/7p/8", {7, 6, 7, 7}, "8/8/8/8/8/8/8/7q"},
        {"capture onto the last row", "1n6/P7/8/8/8/8/8/8", {0, 1, 1, 0}, "8/8/8/8/8/8/8/8"},
        {"castle right", "8/8/8/8/8/8/8/4K2R", {4, 7, 6, 7}, "8/8/8/8/8/8/8/5RK1"},
        {"castle left", "r3k3/8/8/8/8/8/8/8", {4, 0, 2, 0}, "2kr4/8/8/8/8/8/8/8"},
        {"double step is plain", "8/8/8/8/8/8/4P3/8", {4, 6, 4, 4}, "8/8/8/8/4P3/8/8/8"},
    };
    for (const auto& f : faelle) {
        // Set up afresh for each row, since anwenden changes the board in place.
        brett_t b = stellung(f.vorher);
        anwenden(&b, &f.zug);
        // EXPECT, not ASSERT, so one failing row does not hide those after it.
        EXPECT_EQ(b, stellung(f.nachher)) << f.name;
    }
}
