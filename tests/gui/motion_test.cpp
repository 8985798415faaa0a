// SPDX-License-Identifier: GPL-3.0-or-later
// The move animation and the thinking animation, by the clock and by their state.
#include "gui/motion.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "engine/board.h"
#include "gfx_test_util.h"
#include "gui/geometry.h"
#include "gui/gui.h"
#include "gui/klang.h"
#include "gui/startup.h"
#include "gui/thinking.h"
#include "gui/ui_state.h"

namespace {

using uhr = std::chrono::steady_clock;

double ms_seit(uhr::time_point t0) {
    return std::chrono::duration<double, std::milli>(uhr::now() - t0).count();
}

// Times an animation: the milliseconds it took, and how many of them this thread spent
// waiting for a processor (a busy machine's, not the animation's).
struct zeit_t {
    double ms, gewartet;
};
template <typename F>
zeit_t gemessen(F&& animation) {
    const double warten_vorher = run_queue_wait_ms();
    const auto t0 = uhr::now();
    animation();
    return {ms_seit(t0), run_queue_wait_ms() - warten_vorher};
}

class Motion : public testing::Test {
   protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(chdir(GLIMMERWICK_SOURCE_DIR), 0);
        init_gui();
        open_video32();  // the fade blends by alpha, which the dummy driver's 8 bits cannot
    }
    void SetUp() override {
        newGame();
        allow_timer = 1;
    }
};

}  // namespace

TEST_F(Motion, FramesAreAtLeastTenMillisecondsApart) {
    // The clock counts whole milliseconds: ten ticks apart is more than nine real
    // milliseconds between the two readings, a little less between the two returns.
    get_delta_t();
    auto t0 = uhr::now();
    for (int i = 0; i < 5; i++) {
        get_delta_t();
        EXPECT_GE(delta_t, 10);
        EXPECT_GE(ms_seit(t0), 8.0);
        t0 = uhr::now();
    }
}

TEST_F(Motion, SlideTakesTheSameTimeForOneSquareAndForSeven) {
    const double soll = 10.0 * SW();
    struct fall {
        const char* name;
        zug_t zug;
    };
    const fall faelle[] = {{"one square", {4, 6, 4, 5}}, {"seven squares", {0, 7, 0, 0}}};
    for (const auto& f : faelle) {
        brett.fill(0);
        brett[feld(f.zug.von_x, f.zug.von_y)] = 4;  // a rook, on an otherwise empty board
        const brett_t vorher = brett;
        const zeit_t z = gemessen([&] { zeige_zug(&f.zug); });
        EXPECT_GT(z.ms, soll * 0.8) << f.name;
        // Paced by the clock, not by the distance.
        EXPECT_LT(z.ms - z.gewartet, soll * 3.0) << f.name << ", waited " << z.gewartet;
        EXPECT_EQ(brett, vorher) << f.name;
        EXPECT_EQ(allow_timer, 1);
    }
}

TEST_F(Motion, CaptureQuakesThenFadesAndLeavesTheBoardAsItWas) {
    // A pawn takes a lone knight: 1 + 3 = 4 quake frames, then the fade of about 765 ms.
    brett.fill(0);
    brett[feld(3, 4)] = 1;
    brett[feld(4, 3)] = -3;
    brett[feld(0, 0)] = -6;
    brett[feld(7, 7)] = 6;
    const brett_t vorher = brett;
    const zug_t zug{3, 4, 4, 3};
    const zeit_t z = gemessen([&] { zeige_zug(&zug); });
    EXPECT_GT(z.ms, 10.0 * SW() * 0.8 + 4 * 10 + 765 * 0.9);
    EXPECT_LT(z.ms - z.gewartet, 3000) << "waited " << z.gewartet;
    EXPECT_EQ(brett, vorher);
}

TEST_F(Motion, QuakeStrengthAndItsCap) {
    struct fall {
        const char* name;
        std::initializer_list<std::pair<int, int>> figuren;  // square, code
        zug_t zug;
        int frames;
    };
    const fall faelle[] = {
        {"quiet move", {{feld(3, 4), 1}}, {3, 4, 3, 3}, 0},
        {"pawn takes a lone piece", {{feld(3, 4), 1}, {feld(4, 3), -3}}, {3, 4, 4, 3}, 4},
        // The moving piece's own square counts nothing even when it is a neighbour.
        {"king takes beside itself", {{feld(3, 4), 6}, {feld(4, 3), -1}}, {3, 4, 4, 3}, 9},
        {"queen into a crowd, capped at the square width",
         {{feld(0, 4), 5},
          {feld(4, 4), -1},
          {feld(3, 3), -5},
          {feld(5, 5), -6},
          {feld(4, 5), -5},
          {feld(5, 3), -4}},
         {0, 4, 4, 4},
         25},
    };
    for (const auto& f : faelle) {
        brett_t b{};
        for (auto [i, code] : f.figuren) b[i] = code;
        EXPECT_EQ(quake_staerke(&b, &f.zug, 25), f.frames) << f.name;
    }
}

// The explosion heard is as heavy as the pieces the capture destroys, whichever they are.
TEST_F(Motion, ExplosionWeightFollowsThePiecesDestroyed) {
    struct fall {
        const char* name;
        std::initializer_list<std::pair<int, int>> figuren;  // square, code
        zug_t zug;
        int opfer;
        klang_t klang;
    };
    const fall faelle[] = {
        {"quiet move", {{feld(3, 4), 1}}, {3, 4, 3, 3}, 0, klang_t::blast1},
        {"pawn takes a lone piece",
         {{feld(3, 4), 1}, {feld(4, 3), -3}},
         {3, 4, 4, 3},
         2,
         klang_t::blast1},
        // The capturing piece beside the target is counted once.
        {"king takes beside itself, a pawn further",
         {{feld(3, 4), 6}, {feld(4, 3), -1}, {feld(5, 2), 1}},
         {3, 4, 4, 3},
         3,
         klang_t::blast2},
        {"rook from afar into four",
         {{feld(0, 3), 4}, {feld(4, 3), -1}, {feld(3, 2), 1}, {feld(5, 4), -6}, {feld(4, 4), -1}},
         {0, 3, 4, 3},
         5,
         klang_t::blast3},
        {"queen into a full block, a bystander outside",
         {{feld(0, 4), 5},
          {feld(3, 3), 1},
          {feld(4, 3), 1},
          {feld(5, 3), 1},
          {feld(3, 4), -1},
          {feld(4, 4), -1},
          {feld(5, 4), -1},
          {feld(3, 5), -2},
          {feld(4, 5), -3},
          {feld(5, 5), -6},
          {feld(6, 6), 2}},
         {0, 4, 4, 4},
         10,
         klang_t::blast4},
    };
    for (const auto& f : faelle) {
        brett_t b{};
        for (auto [i, code] : f.figuren) b[i] = code;
        EXPECT_EQ(explosion_opfer(&b, &f.zug), f.opfer) << f.name;
        if (f.opfer > 0) {
            EXPECT_EQ(blast_klang(f.opfer), f.klang) << f.name;
        }
    }
    EXPECT_EQ(blast_klang(4), klang_t::blast2);
    EXPECT_EQ(blast_klang(6), klang_t::blast3);
    EXPECT_EQ(blast_klang(7), klang_t::blast4);
}

TEST_F(Motion, QuakeOffsetsDecayAndStayOnTheBoard) {
    const zug_t mitte{0, 0, 3, 3};
    int vx, vy;
    // Full strength on the target in the first frame, one less on orthogonal neighbours.
    quake_versatz(3, 3, &mitte, 0, 10, 1.0f, -1.0f, &vx, &vy);
    EXPECT_EQ(vx, 10);
    EXPECT_EQ(vy, -10);
    quake_versatz(4, 3, &mitte, 0, 10, 1.0f, 1.0f, &vx, &vy);
    EXPECT_EQ(vx, 9);
    quake_versatz(4, 4, &mitte, 0, 10, 1.0f, 1.0f, &vx, &vy);
    EXPECT_EQ(vx, 8);
    quake_versatz(3, 3, &mitte, 5, 10, 1.0f, 1.0f, &vx, &vy);  // (1 - 1/2)^2 of 10
    EXPECT_EQ(vx, 2);
    quake_versatz(5, 3, &mitte, 0, 10, 1.0f, 1.0f, &vx, &vy);  // outside the block
    EXPECT_EQ(vx, 0);
    EXPECT_EQ(vy, 0);
    // At the board's edges nothing moves outwards; inwards it still shakes.
    const zug_t ecke_oben{0, 0, 0, 0};
    quake_versatz(0, 0, &ecke_oben, 0, 10, -1.0f, -1.0f, &vx, &vy);
    EXPECT_EQ(vx, 0);
    EXPECT_EQ(vy, 0);
    quake_versatz(0, 0, &ecke_oben, 0, 10, 1.0f, 1.0f, &vx, &vy);
    EXPECT_EQ(vx, 10);
    EXPECT_EQ(vy, 10);
    const zug_t ecke_unten{0, 0, 7, 7};
    quake_versatz(7, 7, &ecke_unten, 0, 10, 1.0f, 1.0f, &vx, &vy);
    EXPECT_EQ(vx, 0);
    EXPECT_EQ(vy, 0);
}

TEST_F(Motion, RandomNumbersStayInRange) {
    for (int i = 0; i < 10000; i++) {
        const float r = symrandom();
        ASSERT_GE(r, -1.0f);
        ASSERT_LE(r, 1.0f);
    }
}

// Runs the search side of the thinking animation for ms milliseconds.
void denken_fuer(int ms) {
    const auto t0 = uhr::now();
    while (ms_seit(t0) < ms) {
        denken_laeuft();
        SDL_Delay(1);
    }
}

// Runs the search side of the thinking animation until it has drawn n frames (or, should
// none come, for ten seconds); returns the frames drawn.
// The threads of the process now.
int threads_now() {
    int n = 0;
    DIR* d = opendir("/proc/self/task");
    if (d == nullptr) return -1;
    while (const dirent* e = readdir(d)) {
        if (e->d_name[0] != '.') n++;
    }
    closedir(d);
    return n;
}

int denken_bis(int n) {
    const auto t0 = uhr::now();
    int gezeigt = 0;
    while (gezeigt < n && ms_seit(t0) < 10000) {
        const int vorher = animCounter;
        denken_laeuft();
        if (animCounter != vorher) gezeigt++;
        SDL_Delay(1);
    }
    return gezeigt;
}

TEST_F(Motion, ThinkingFramesEveryFiftyMillisecondsAcrossSearches) {
    // The timer keeps a 50 ms period, and SDL's clock counts whole milliseconds: frame n comes
    // no sooner than n * 50 - 11 ms after the start (SDL 1.2's own timer could fire up to one
    // 10 ms time slice early). A busy machine only makes frames later, so the time taken is
    // judged from below.
    animCounter = 13;
    const int faeden = threads_now();
    auto t0 = uhr::now();
    denken_beginnt();
    EXPECT_EQ(threads_now(), faeden + 1);  // the timer's
    EXPECT_EQ(denken_bis(5), 5);
    denken_endet();
    EXPECT_EQ(threads_now(), faeden);  // no timer thread waking between searches
    EXPECT_GE(ms_seit(t0), 5 * 50 - 11);
    EXPECT_EQ(animCounter, 3);  // wrapped after the 15th
    // The period the timer asks for; a tick of no running search marks nothing.
    EXPECT_EQ(think(50, nullptr), 50u);
    denken_fuer(120);  // no search: no frame, even if a late tick came
    EXPECT_EQ(animCounter, 3);
    t0 = uhr::now();
    denken_beginnt();  // the next search carries on with the next frame
    EXPECT_EQ(denken_bis(1), 1);
    denken_endet();
    EXPECT_GE(ms_seit(t0), 50 - 11);
    EXPECT_EQ(animCounter, 4);
}

TEST_F(Motion, NoThinkingFrameWhileTheScreenIsBusy) {
    animCounter = 0;
    allow_timer = 0;
    denken_beginnt();
    denken_fuer(160);
    denken_endet();
    EXPECT_EQ(animCounter, 0);
    allow_timer = 1;
}
