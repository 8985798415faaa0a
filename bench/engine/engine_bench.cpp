// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the evaluation, of move generation and of the search on the bench positions. The
// reference search and the game's search run side by side in one run, at depths 5, 6 and 7,
// one thread and all threads; at the end a table gives their times and the ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/bench_positions.h"
#include "engine/bitbrett.h"
#include "engine/board.h"
#include "engine/computer.h"
#include "engine/eval.h"
#include "engine/movegen.h"
#include "engine/notation/fen.h"
#include "engine/search.h"
#include "engine/search_reference.h"

namespace {

// A board with the side to move, as fen_lesen fills them. The benchmarks hold it const, so
// whatever a timed call does, the next iteration starts from the same board.
struct position_t {
    brett_t brett;
    farbname_t seite;
};

// newGame runs before the FEN is read, and again for each benchmark. The fault text that fen_lesen
// returns is not looked at, so an entry added to bench_stellungen has to parse.
position_t bench_position(int i) {
    newGame();
    position_t p{};
    bool gegeben = false;
    fen_lesen(bench_stellungen[i].fen, &p.brett, &p.seite, &gegeben);
    return p;
}

// DenseRange includes its upper end, so the registrations pass anzahl - 1.
constexpr int anzahl = static_cast<int>(std::size(bench_stellungen));

// The argument of the run is an index into bench_stellungen. Reading the position stays outside
// the loop and is not timed; DoNotOptimize keeps the compiler from dropping the result as unused.
void BM_Punkte(benchmark::State& state) {
    const position_t p = bench_position(static_cast<int>(state.range(0)));
    int pw = 0, ps = 0;
    for (auto _ : state) {
        punkte(p.seite, &p.brett, &pw, &ps);
        benchmark::DoNotOptimize(pw);
    }
    state.SetLabel(bench_stellungen[state.range(0)].name);
}

// The bitboard is built before the loop, so the figure is that of punkte_schnell alone, without
// the cost of the conversion.
void BM_PunkteSchnell(benchmark::State& state) {
    const position_t p = bench_position(static_cast<int>(state.range(0)));
    bitbrett_t bb;
    bitbrett_aus(&p.brett, &bb);
    int pw = 0, ps = 0;
    for (auto _ : state) {
        punkte_schnell(p.seite, bb, &pw, &ps);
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

// As in BM_PunkteSchnell, the conversion by bitbrett_aus is not part of the time. The list is
// reused and overwritten by each iteration.
void BM_ZuegeErzeugenSchnell(benchmark::State& state) {
    const position_t p = bench_position(static_cast<int>(state.range(0)));
    bitbrett_t bb;
    bitbrett_aus(&p.brett, &bb);
    zugliste_t zuege;
    for (auto _ : state)
        benchmark::DoNotOptimize(zuege_erzeugen_schnell(bb, p.seite, zuege.data()));
    state.SetLabel(bench_stellungen[state.range(0)].name);
}

// One computer move (as the hint: set_message 0) with a search function and a thread count.
void suche(benchmark::State& state, int stellung, int tiefe, such_funktion_t funktion,
           int threads) {
    const position_t p = bench_position(stellung);
    // The side to move belongs to the human here, which matches the 0 passed as the last argument
    // of computer_zug_mit.
    computer = -p.seite;
    mensch = p.seite;
    such_threads = threads;
    std::uint64_t knoten = 0;
    for (auto _ : state) {
        zug_t zug;
        int punkte_int;
        // Set back before each search because knoten adds the counter after each one. Were it left
        // running, two searches of 1000 would add 1000 and then 2000.
        bewertungen_anzahl = 0;
        computer_zug_mit(funktion, p.seite, tiefe, &p.brett, &zug, &punkte_int, 0);
        knoten += bewertungen_anzahl;
    }
    // such_threads is a global and would outlive this benchmark; verhaeltnisse_drucken asks for
    // the thread count once more after the last run.
    such_threads = 0;
    // kAvgIterations divides the sum by the iterations: 3000 over 3 searches is shown as 1000.
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(knoten), benchmark::Counter::kAvgIterations);
    state.SetLabel(bench_stellungen[stellung].name);
}

// Collects the searches' times for the ratio table.
struct sammler_t : benchmark::ConsoleReporter {
    std::map<std::string, double> ms;  // by run name
    void ReportRuns(const std::vector<Run>& runs) override {
        // function_name is the bare registered name, without suffixes such as the iteration count
        // or real_time, so the keys equal what suchname builds. The accumulated time is in seconds
        // over all iterations: 2 s in 4 iterations gives 500 ms.
        for (const Run& r : runs) {
            if (r.iterations > 0)
                ms[r.run_name.function_name] = r.real_accumulated_time * 1000.0 / r.iterations;
        }
        // The base class prints the usual console lines; without this call the runs would pass
        // unseen.
        ConsoleReporter::ReportRuns(runs);
    }
};

// Builds the name both for registering and for the look-up in the table, for instance
// "Search/fast/depth:5/" and the position's name. The two uses must stay equal or the rows vanish.
std::string suchname(const char* art, int tiefe, int stellung) {
    return std::string("Search/") + art + "/depth:" + std::to_string(tiefe) + "/" +
           bench_stellungen[stellung].name;
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. An even
// count averages the two middle values: 1, 2, 3, 10 gives 2.5.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void verhaeltnisse_drucken(const sammler_t& s) {
    const int threads = such_threads_wirksam();
    std::printf("\nreference / game search, side by side (ms; game search with 1 and %d threads)\n",
                threads);
    std::printf("%-6s %-10s %12s %10s %8s %10s %8s\n", "depth", "position", "reference", "1 thread",
                "ratio", "threads", "ratio");
    // The same depths as in main's registration loop; a depth added there is printed only if it is
    // added here too.
    for (int tiefe = 5; tiefe <= 7; tiefe++) {
        std::vector<double> r1, rn;
        for (int i = 0; i < anzahl; i++) {
            auto ref = s.ms.find(suchname("reference", tiefe, i));
            auto eins = s.ms.find(suchname("fast", tiefe, i));
            auto viele = s.ms.find(suchname("fast-threads", tiefe, i));
            // A run left out by a benchmark filter has no entry, and a ratio needs both times.
            if (ref == s.ms.end() || eins == s.ms.end()) continue;
            // Reference over game search, so above 1 the game's search is faster: 900 ms against
            // 30 ms gives 30.
            const double v1 = ref->second / eins->second;
            r1.push_back(v1);
            double vn = 0;
            // Without a threaded run the row shows 0, but the 0 stays out of rn and cannot pull
            // the median down.
            if (viele != s.ms.end()) {
                vn = ref->second / viele->second;
                rn.push_back(vn);
            }
            std::printf("%-6d %-10s %12.1f %10.2f %8.1f %10.2f %8.1f\n", tiefe,
                        bench_stellungen[i].name, ref->second, eins->second, v1,
                        viele != s.ms.end() ? viele->second : 0.0, vn);
        }
        if (!r1.empty()) {
            std::printf("%-6d %-10s %12s %10s %8.1f %10s %8.1f\n", tiefe, "median", "", "",
                        median(r1), "", rn.empty() ? 0.0 : median(rn));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("BM_Punkte", BM_Punkte)->DenseRange(0, anzahl - 1);
    benchmark::RegisterBenchmark("BM_PunkteSchnell", BM_PunkteSchnell)->DenseRange(0, anzahl - 1);
    benchmark::RegisterBenchmark("BM_ZuegeErzeugen", BM_ZuegeErzeugen)->DenseRange(0, anzahl - 1);
    benchmark::RegisterBenchmark("BM_ZuegeErzeugenSchnell", BM_ZuegeErzeugenSchnell)
        ->DenseRange(0, anzahl - 1);
    // Read before any benchmark runs and captured by value, so the changes suche makes to
    // such_threads do not reach the registered searches.
    const int threads = such_threads_wirksam();
    for (int suchtiefe = 5; suchtiefe <= 7; suchtiefe++) {
        // Registering the three searches together for each position makes them run next to each
        // other, under similar conditions of the machine.
        for (int i = 0; i < anzahl; i++) {
            // The reference takes seconds to minutes: one run each.
            benchmark::RegisterBenchmark(
                suchname("reference", suchtiefe, i).c_str(),
                [=](benchmark::State& st) { suche(st, i, suchtiefe, bester_zug_referenz, 1); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(
                suchname("fast", suchtiefe, i).c_str(),
                [=](benchmark::State& st) { suche(st, i, suchtiefe, bester_zug, 1); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            // Wall time is what counts with several threads, since CPU time would not show what
            // the helpers save.
            benchmark::RegisterBenchmark(
                suchname("fast-threads", suchtiefe, i).c_str(),
                [=](benchmark::State& st) { suche(st, i, suchtiefe, bester_zug, threads); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    // Initialize removes the flags it knows from argv; whatever is left over ends the program
    // before the long searches start.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    sammler_t sammler;
    benchmark::RunSpecifiedBenchmarks(&sammler);
    verhaeltnisse_drucken(sammler);
    benchmark::Shutdown();
    return 0;
}
