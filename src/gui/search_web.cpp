// SPDX-License-Identifier: GPL-3.0-or-later
// In the browser the page only draws and takes input while the game waits, which the
// asynchronous stack lets it do from inside any function it has instrumented; the search's
// hot functions are left without (cmake/web.cmake), so the search runs elsewhere: on a
// thread of its own in the threaded game, in the search worker (search_worker.cpp) in the
// one-thread game. The page's thread waits for the answer meanwhile, showing the pieces the
// root intends to move as they come and the thinking frames, as the search's own hooks do.
#include "search_web.h"

#include <emscripten.h>

#include <array>
#include <atomic>
#include <cstring>

#include "engine/computer.h"
#include "engine/hooks.h"
#include "engine/search.h"
#include "search_request.h"

#ifdef __EMSCRIPTEN_PTHREADS__
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace {

// The pieces the root showed, in order, until the page's thread shows them: one writer (the
// search), one reader (the page's thread).
constexpr int auswahl_max = 256;
std::array<std::atomic<int>, auswahl_max> auswahl_felder{};
std::atomic<int> auswahl_geschrieben{0};
int auswahl_gelesen = 0;

std::atomic<bool> fertig{false};
such_antwort_t antwort{};
such_hooks_t spiel_hooks;  // the game's: what the page's thread shows while it waits

void auswahl_merken(int x, int y) {
    const int n = auswahl_geschrieben.load(std::memory_order_relaxed);
    auswahl_felder[n % auswahl_max].store(x * 8 + y, std::memory_order_relaxed);
    auswahl_geschrieben.store(n + 1, std::memory_order_release);
}

void auswahl_zeigen() {
    const int n = auswahl_geschrieben.load(std::memory_order_acquire);
    if (n - auswahl_gelesen > auswahl_max)
        auswahl_gelesen = n - auswahl_max;  // never: a root has fewer moves
    for (; auswahl_gelesen < n; auswahl_gelesen++) {
        const int feld =
            auswahl_felder[auswahl_gelesen % auswahl_max].load(std::memory_order_relaxed);
        if (spiel_hooks.auswahl_zeigen) spiel_hooks.auswahl_zeigen(feld / 8, feld % 8);
    }
}

#ifdef __EMSCRIPTEN_PTHREADS__

// One thread for every search, started with the game (a thread started for each search would
// take a stack of its own from the page's fixed memory each time). It warms the search up
// first; a search asked for meanwhile waits for it.
std::mutex auftrag_m;
std::condition_variable auftrag_da;
bool auftrag = false;
such_anfrage_t anfrage_jetzt;

void suchfaden() {
    suche_aufwaermen();
    for (;;) {
        std::unique_lock<std::mutex> l(auftrag_m);
        auftrag_da.wait(l, [] { return auftrag; });
        auftrag = false;
        const such_anfrage_t a = anfrage_jetzt;
        l.unlock();
        bester_zug(a.farbe, a.start_tiefe, a.tiefe, a.max_tmp, &a.brett, antwort.linie.data(),
                   &antwort.punkte);
        fertig.store(true, std::memory_order_release);
    }
}

void suche_starten(const such_anfrage_t& anfrage) {
    such_hooks_t auf_dem_faden;
    auf_dem_faden.auswahl_zeigen = auswahl_merken;
    such_hooks = auf_dem_faden;
    {
        std::lock_guard<std::mutex> l(auftrag_m);
        anfrage_jetzt = anfrage;
        auftrag = true;
    }
    auftrag_da.notify_one();
}

#else

worker_handle arbeiter = -1;  // the first worker's handle is 0

void beantwortet(char* daten, int groesse, void* /*arg*/) {
    if (groesse == static_cast<int>(sizeof(such_auswahl_t))) {
        such_auswahl_t a;
        std::memcpy(&a, daten, sizeof a);
        auswahl_merken(a.x, a.y);
    } else if (groesse == static_cast<int>(sizeof(such_antwort_t))) {
        std::memcpy(&antwort, daten, sizeof antwort);
        fertig.store(true, std::memory_order_release);
    }
}

void suche_starten(const such_anfrage_t& anfrage) {
    if (arbeiter < 0) arbeiter = emscripten_create_worker("glimmerwick-search.js");
    such_anfrage_t kopie = anfrage;
    emscripten_call_worker(arbeiter, "suche_arbeit", reinterpret_cast<char*>(&kopie), sizeof kopie,
                           beantwortet, nullptr);
}

#endif

void suche_abseits(farbname_t farbe, int start_tiefe, int tiefe, int max_tmp,
                   const brett_t* brett_p, zug_t* zugliste, int* punkte_p) {
    spiel_hooks = such_hooks;
    fertig.store(false);
    auswahl_geschrieben.store(0);
    auswahl_gelesen = 0;
    such_anfrage_t anfrage{farbe, start_tiefe, tiefe, max_tmp, *brett_p, {}};
    std::memcpy(anfrage.linie.data(), zugliste, sizeof anfrage.linie);
    antwort.linie = anfrage.linie;
    suche_starten(anfrage);
    while (!fertig.load(std::memory_order_acquire)) {
        emscripten_sleep(1);
        auswahl_zeigen();
        if (spiel_hooks.suche_laeuft) spiel_hooks.suche_laeuft();
    }
    auswahl_zeigen();
    such_hooks = spiel_hooks;
    std::memcpy(zugliste, antwort.linie.data(), sizeof antwort.linie);
    *punkte_p = antwort.punkte;
}

}  // namespace

void suche_abseits_einrichten() {
#ifdef __EMSCRIPTEN_PTHREADS__
    static const bool gestartet = [] {
        std::thread(suchfaden).detach();  // waits for the next search until the game ends
        return true;
    }();
    (void)gestartet;
#else
    // Started at once, so that the first search need not wait for it to load.
    if (arbeiter < 0) {
        arbeiter = emscripten_create_worker("glimmerwick-search.js");
        emscripten_call_worker(arbeiter, "suche_bereit", nullptr, 0, nullptr, nullptr);
    }
#endif
    computer_suche = suche_abseits;
}
