// SPDX-License-Identifier: GPL-3.0-or-later
// The search order, the computer's move and the score scale.
#include "engine/search.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/board.h"
#include "engine/computer.h"
#include "engine/hooks.h"
#include "engine/message.h"
#include "engine/search_reference.h"
#include "test_util.h"

TEST(Vorsortieren, DescendingWithLaterEqualsFirst) {
    struct fall {
        std::vector<int> punkte;
        std::vector<int> reihenfolge;
    };
    const fall faelle[] = {
        {{5, 3, 5, 9, 3}, {3, 2, 0, 4, 1}},
        {{0, 0, 0}, {2, 1, 0}},
        {{-39988, -39989, 7}, {2, 0}},  // below the floor: never placed
        {{-50000}, {}},
        {{}, {}},
    };
    for (auto sortieren : {vorsortieren, vorsortieren_referenz})
        for (const auto& f : faelle) {
            std::vector<int> index(f.punkte.size() + 1, 77);
            const int n =
                sortieren(f.punkte.data(), index.data(), static_cast<int>(f.punkte.size()));
            ASSERT_EQ(n, static_cast<int>(f.reihenfolge.size()));
            EXPECT_EQ(std::vector<int>(index.begin(), index.begin() + n), f.reihenfolge);
            if (n < static_cast<int>(f.punkte.size())) {
                EXPECT_EQ(index[n], -1);
            }
        }
}

namespace {

int hook_aufrufe = 0;
void zaehlen() {
    hook_aufrufe++;
}
void zaehlen_xy(int, int) {
    hook_aufrufe++;
}

}  // namespace

TEST(ComputerZug, TakesTheKingAtOnceWithoutSearching) {
    // White's rook can blow up the black king on e8.
    const brett_t b = stellung({{4, 7, 6}, {4, 3, 4}, {4, 0, -6}});
    such_hooks = {zaehlen_xy, zaehlen, zaehlen, zaehlen};
    hook_aufrufe = 0;
    for (farbname_t wer : {weiss, schwarz}) {
        computer = wer;
        std::snprintf(message.data(), message.size(), "old");
        zug_t zug{-1, 0, 0, 0};
        int punkte_int = 123;
        computer_zug(weiss, 3, &b, &zug, &punkte_int, 1);
        EXPECT_EQ(zug, (zug_t{4, 3, 4, 0}));
        EXPECT_EQ(punkte_int, wer == weiss ? -10000 : 0);
        EXPECT_STREQ(message.data(), "");
    }
    EXPECT_EQ(hook_aufrufe, 0);
    such_hooks = {};
}

TEST(ComputerZug, HintLeavesTheMessageAlone) {
    const brett_t b = stellung("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    computer = schwarz;
    std::snprintf(message.data(), message.size(), "kept");
    zug_t zug{-1, 0, 0, 0};
    int punkte_int = 0;
    computer_zug(weiss, 1, &b, &zug, &punkte_int, 0);
    EXPECT_STREQ(message.data(), "kept");
    EXPECT_NE(zug.von_x, -1);
}

TEST(ComputerZug, NoMoveAtAll) {
    // White's only piece is a pawn on row 0, which cannot move.
    const brett_t b = stellung({{3, 0, 1}, {7, 7, -6}});
    for (int suchtiefe : {0, 2}) {
        zug_t zug{1, 1, 1, 1};
        int punkte_int = 0;
        computer_zug(weiss, suchtiefe, &b, &zug, &punkte_int, 1);
        EXPECT_EQ(zug.von_x, -1) << suchtiefe;
        EXPECT_EQ(punkte_int, 10000) << suchtiefe;
    }
}

TEST(ComputerZug, ForecastThresholds) {
    EXPECT_STREQ(prognose_text(8000), "you may win");
    EXPECT_STREQ(prognose_text(7999), "");
    EXPECT_STREQ(prognose_text(-7999), "");
    EXPECT_STREQ(prognose_text(-8000), "you will loose");
}

TEST(BewertungFloat, ScaleByColourAndParity) {
    struct fall {
        int punkte, farbe, tiefe;
        float erwartet;
    };
    const fall faelle[] = {
        {0, 1, 2, 0},      {90, 1, 2, 0},       {190, 1, 2, 50},      {1090, 1, 2, 75},
        {-910, 1, 2, -75}, {10000, 1, 2, 100},  {-10000, 1, 2, -100}, {-190, -1, 1, 0},
        {810, -1, 1, 75},  {25000, -1, 0, 100},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(bewertung_float(f.punkte, f.farbe, f.tiefe), f.erwartet, 1e-4) << f.punkte;
    }
    EXPECT_NEAR(bewertung_float(-8000, 1, 2), -97.7, 0.05);
    EXPECT_NEAR(bewertung_float(1, 1, 1), 42.7, 0.05);
}

namespace {

std::chrono::steady_clock::time_point such_start;

// The thread checker, at exit, waits a second for late races of threads that still run.
#if defined(__SANITIZE_THREAD__)
constexpr auto pruefer_wartet = std::chrono::milliseconds(1000);
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr auto pruefer_wartet = std::chrono::milliseconds(1000);
#else
constexpr auto pruefer_wartet = std::chrono::milliseconds(0);
#endif
#else
constexpr auto pruefer_wartet = std::chrono::milliseconds(0);
#endif

// Ends the process once the search has run a while, as closing the window does.
void schliessen_waehrend_suche() {
    if (std::chrono::steady_clock::now() - such_start > std::chrono::milliseconds(50)) std::exit(0);
}

}  // namespace

TEST(ComputerZug, EndingTheProcessDuringAThreadedSearchDoesNotWaitForIt) {
    // A depth-7 search of a crowded middlegame on four threads takes several times the 50 ms
    // after which the hook ends the process.
    const brett_t b = stellung("b1rn1rnk/1pq1pp2/2p3pp/p3P2B/1R6/P3N1PN/5P1P/Q6K");
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EXIT(
        {
            such_threads = 4;
            such_hooks = {};
            such_hooks.suche_laeuft = schliessen_waehrend_suche;
            such_start = std::chrono::steady_clock::now();
            zug_t zug;
            int punkte_int;
            computer_zug(weiss, 7, &b, &zug, &punkte_int, 0);
            std::exit(3);  // the search ended before the hook could end the process
        },
        testing::ExitedWithCode(0), "");
    EXPECT_LT(std::chrono::steady_clock::now() - t0,
              std::chrono::milliseconds(1000) + pruefer_wartet);
}
