// SPDX-License-Identifier: GPL-3.0-or-later
// The neighbour table, kings, colour names and the start-up state.
#include "engine/board.h"

#include <gtest/gtest.h>

#include "test_util.h"

// Checks the board's fixed tables and its start state. Neighbour lists are compared with their
// order, once as umgebung computes them and once as umgebung_liste holds them, so both sources
// must agree. The king and colour tests hand in small boards or numbers and compare the answers,
// while the last test changes shared globals and expects newGame to put them back.
TEST(Umgebung, NeighbourOrderAndBlastArea) {
    tabellen_bereit();
    struct fall {
        int x, y, mit_mitte;
        std::vector<int> erwartet;
    };
    const fall faelle[] = {
        {0, 0, 0, {1, 9, 8}},
        {0, 0, 1, {0, 1, 9, 8}},
        {3, 3, 0, {28, 20, 36, 26, 18, 34, 35, 19}},
        {3, 3, 1, {27, 28, 20, 36, 26, 18, 34, 35, 19}},
        {7, 7, 0, {62, 54, 55}},
        {4, 0, 0, {5, 13, 3, 11, 12}},
    };
    for (const auto& f : faelle) {
        umgebung_t u;
        umgebung(f.x, f.y, f.mit_mitte, &u);
        EXPECT_EQ(liste(u.data()), f.erwartet) << f.x << "," << f.y << " " << f.mit_mitte;
        // Lists without the middle square fill the first 64 entries, lists with it the next 64:
        // for (3,3) with the middle that is 64 + 3 * 8 + 3 = entry 91.
        EXPECT_EQ(liste(umgebung_liste[64 * f.mit_mitte + f.y * 8 + f.x].data()), f.erwartet);
    }
    for (int i = 0; i < 64; i++) {
        EXPECT_EQ(x_koordinate[i], i % 8);
        EXPECT_EQ(y_koordinate[i], i / 8);
    }
}

TEST(HatKoenig, FindsOnlyTheKingOfTheColour) {
    const brett_t nur_weiss = stellung({{4, 7, 6}});
    const brett_t zwei_schwarze = stellung({{1, 1, -6}, {5, 5, -6}});
    EXPECT_EQ(hat_koenig(schwarz, &nur_weiss), 0);
    EXPECT_EQ(hat_koenig(weiss, &nur_weiss), 1);
    EXPECT_EQ(hat_koenig(schwarz, &zwei_schwarze), 1);
}

TEST(StringFarbname, WhiteOnlyForOne) {
    EXPECT_STREQ(string_farbname(1), "white");
    EXPECT_STREQ(string_farbname(-1), "black");
    EXPECT_STREQ(string_farbname(0), "black");
    EXPECT_STREQ(string_farbname(7), "black");
}

TEST(NewGame, StartPositionSettingsAndEmptyRecord) {
    // Wrong values go in first, so the checks below fail if newGame leaves one of these globals
    // alone.
    brett[0] = 0;
    history[0].von_x = 3;
    tiefe = 5;
    newGame();
    EXPECT_EQ(brett, brett_start);
    EXPECT_EQ(merke_brett, brett_start);
    EXPECT_EQ(history[0].von_x, -1);
    EXPECT_EQ(tiefe, 0);
    EXPECT_EQ(spiel, 0);
    EXPECT_EQ(mensch, weiss);
    EXPECT_EQ(computer, schwarz);
    EXPECT_EQ(brett_start[4], -6);
    EXPECT_EQ(brett_start[60], 6);
    EXPECT_EQ(brett_start[3], -5);
}
