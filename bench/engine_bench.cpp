// Speed of the evaluation and of the search on the bench positions.
#include <benchmark/benchmark.h>

#include "common/bench_positions.h"
#include "common/fen.h"
#include "engine/board.h"
#include "engine/computer.h"
#include "engine/eval.h"
#include "engine/movegen.h"

namespace {

// Times the scoring, the move generator and the computer's move search on the bench positions. The
// BENCHMARK macros at the end register the cases during static initialisation, and the numbers
// given there reach each function as state.range. Each function reads its position before the
// timed loop; the search also sets the globals computer and mensch and reads its node count from
// bewertungen_anzahl.
struct position_t {
    brett_t brett;
    farbname_t seite;
};

position_t bench_position(int i) {
    newGame();
    position_t p{};
    bool gegeben = false;
    fen_lesen(bench_stellungen[i].fen, &p.brett, &p.seite, &gegeben);
    return p;
}

void BM_Punkte(benchmark::State& state) {
    const position_t p = bench_position(static_cast<int>(state.range(0)));
    int pw = 0, ps = 0;
    for (auto _ : state) {
        punkte(p.seite, &p.brett, &pw, &ps);
        benchmark::DoNotOptimize(pw);
    }
    state.SetLabel(bench_stellungen[state.range(0)].name);
}

void BM_ZuegeErzeugen(benchmark::State& state) {
    const position_t p = bench_position(static_cast<int>(state.range(0)));
    zugliste_t zuege;
    for (auto _ : state) benchmark::DoNotOptimize(zuege_erzeugen(&p.brett, p.seite, &zuege));
    state.SetLabel(bench_stellungen[state.range(0)].name);
}

void BM_Suche(benchmark::State& state) {
    const position_t p = bench_position(static_cast<int>(state.range(0)));
    // The second list of ArgsProduct gives the depth and the first the position, so 3 positions
    // and 5 depths make 15 cases.
    const int tiefe = static_cast<int>(state.range(1));
    computer = p.seite;
    mensch = -p.seite;
    std::uint64_t knoten = 0;
    for (auto _ : state) {
        zug_t zug;
        int punkte_int;
        bewertungen_anzahl = 0;
        computer_zug(p.seite, tiefe, &p.brett, &zug, &punkte_int, 0);
        knoten += bewertungen_anzahl;
    }
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(knoten), benchmark::Counter::kAvgIterations);
    // kIsRate divides the sum over all iterations by the measured time: 6000 nodes in 2 s show as
    // 3000 per second.
    state.counters["nps"] = benchmark::Counter(static_cast<double>(knoten), benchmark::Counter::kIsRate);
    state.SetLabel(bench_stellungen[state.range(0)].name);
}

constexpr int anzahl = static_cast<int>(std::size(bench_stellungen));

}  // namespace

BENCHMARK(BM_Punkte)->DenseRange(0, anzahl - 1);
BENCHMARK(BM_ZuegeErzeugen)->DenseRange(0, anzahl - 1);
// Middlegame positions (not the start) at depths 2 to 6.
BENCHMARK(BM_Suche)->ArgsProduct({{1, 3, 5}, {2, 3, 4, 5, 6}})->Unit(benchmark::kMillisecond);
