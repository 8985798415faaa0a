// SPDX-License-Identifier: GPL-3.0-or-later
// Frame times of the animations in a window at scale 1, at scale 3 and at the largest scale
// (a 4K screen's), side by side in one run: the work of a full-screen frame (a redraw, a
// quake frame, a fade step) and of a slide frame, each drawn and pushed to the display, and
// a whole capture animation (slide, quake, fade), which the game paces at 10 ms a frame at
// least. At the end tables give the ratios to scale 1.
// Run it under an X server as large as the largest window and the room it leaves for a
// desktop's panel (a smaller screen cuts the scale, which is then said), for instance
//   xvfb-run -a -s "-screen 0 2880x2208x24" build/bench/frames_bench
// (without a display it uses SDL's dummy driver, which shows nothing: only the drawing and
// the blowing up are timed then).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/board.h"
#include "gfx/blit.h"
#include "gfx/video.h"
#include "gui/board_view.h"
#include "gui/geometry.h"
#include "gui/gui.h"
#include "gui/pictures.h"
#include "gui/startup.h"
#include "gui/ui_state.h"

namespace {

constexpr int scales[] = {1, 3, display_scale_max};

// Opens the window at a scale; the pictures, loaded once, stay.
void open_at(int scale) {
    static int open = 0;
    if (open == scale) return;
    display_scale = scale;
    if (open == 0) {
        init_gui();
    } else {
        if (Screen != Display) SDL_FreeSurface(Screen);
        SDL_FreeSurface(BackBuffer);
        SDL_FreeSurface(FadeBuffer);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        init_SDL(0);
    }
    open = scale;
    if (display_scale != scale)
        std::fprintf(stderr, "scale %d timed at %d\n", scale, display_scale);
}

// A game in its middle: white to move, the queen able to take on d7 beside the black king.
void position() {
    brett = brett_start;
    brett[feld(3, 6)] = 0;  // the d-pawn has gone
    brett[feld(3, 1)] = -1;
    spiel = 1;
    fertig = 0;
    mensch = weiss;
    mensch_farbe = 1;
    history[0].von_x = -1;
    selected = 0;
}

void full_frame(benchmark::State& state, int scale) {
    open_at(scale);
    position();
    for (auto _ : state) brett_anzeigen(1, 1);
}

// One step of a piece's slide: the piece drawn and pushed, then its place restored from the
// back buffer for the next step, as the move animation does.
void slide_frame(benchmark::State& state, int scale) {
    open_at(scale);
    position();
    brett_anzeigen(1, 1);
    BlitToBB(0, 0, Screen);
    SDL_Surface* dame_bild = figur_pic(5);
    int y = 0;
    for (auto _ : state) {
        const int x = brett_rand + 3 * SW(), py = brett_rand + 7 * SH() - y;
        Blit(x, py, dame_bild);
        Update();
        SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(py), static_cast<Uint16>(SW()),
                   static_cast<Uint16>(SH())};
        SDL_Rect quelle = r, ziel = r;
        SDL_UpperBlit(BackBuffer, &quelle, Screen, &ziel);
        AddThisRect(r);
        y = (y + 1) % (6 * SH());
    }
    Update();
}

// The queen takes the pawn on d7: a slide of six squares, a quake and the blast's fade.
void capture_animation(benchmark::State& state, int scale) {
    open_at(scale);
    for (auto _ : state) {
        position();
        brett_anzeigen(1, 1);
        const zug_t zug{3, 7, 3, 1};
        zeige_zug(&zug);
    }
}

// Keeps every benchmark's time per iteration for the table at the end: the median of its
// repetitions when it is repeated (--benchmark_repetitions).
struct collector_t : benchmark::ConsoleReporter {
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.iterations > 0 && (r.run_type == Run::RT_Iteration || median)) {
                ms[r.run_name.function_name] = r.real_accumulated_time * 1000.0 / r.iterations;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string name(const char* what, int scale) {
    return std::string("Frames/") + what + "/scale:" + std::to_string(scale);
}

constexpr const char* kinds[] = {"full-frame", "slide-frame", "capture-animation"};

void print_ratios(const collector_t& c, int scale) {
    std::printf("\nscale %d / scale 1, side by side (ms per frame or per animation)\n", scale);
    std::printf("%-18s %10s %9s%d %8s\n", "", "scale 1", "scale ", scale, "ratio");
    for (const char* k : kinds) {
        const auto a = c.ms.find(name(k, 1)), b = c.ms.find(name(k, scale));
        if (a == c.ms.end() || b == c.ms.end()) continue;
        std::printf("%-18s %10.3f %10.3f %8.2f\n", k, a->second, b->second, b->second / a->second);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (chdir(GLIMMERWICK_SOURCE_DIR) != 0) return 1;  // the pictures in ./gfx
    using fn = void (*)(benchmark::State&, int);
    const fn fns[] = {full_frame, slide_frame, capture_animation};
    for (int i = 0; i < 3; i++) {
        for (const int s : scales) {
            auto* b = benchmark::RegisterBenchmark(name(kinds[i], s).c_str(),
                                                   [=](benchmark::State& st) { fns[i](st, s); });
            b->Unit(benchmark::kMillisecond)->UseRealTime();
            if (i == 2) b->Iterations(8);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    collector_t collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    for (const int s : scales) {
        if (s != 1) print_ratios(collector, s);
    }
    benchmark::Shutdown();
    return 0;
}
