// SPDX-License-Identifier: GPL-3.0-or-later
// The leaves counted on the bit sets, whose moves are those of zuege_erzeugen in the same
// order: the last ply is counted in bulk, by the number of moves, since each of them leads to
// a leaf whatever it destroys. A count on threads splits the tree two plies below the root
// into parts that the threads take one at a time.
#include "perft.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "bitbrett.h"
#include "cores.h"

namespace {

bool beide_koenige(const bitbrett_t& bb) {
    return bb.figuren[0][6] && bb.figuren[1][6];
}

// The leaves below bb, which holds both kings, tiefe >= 1 plies deep.
std::uint64_t zaehlen(const bitbrett_t& bb, farbname_t farbe, int tiefe) {
    if (tiefe == 1) return static_cast<std::uint64_t>(zuege_zaehlen_schnell(bb, farbe));
    std::array<zug_t, zug_max_anzahl + 1> zuege;
    const int n = zuege_erzeugen_schnell(bb, farbe, zuege.data());
    std::uint64_t summe = 0;
    for (int i = 0; i < n; i++) {
        bitbrett_t kind = bb;
        bitbrett_anwenden(&kind, &zuege[i]);
        summe += beide_koenige(kind) ? zaehlen(kind, -farbe, tiefe - 1) : 1;
    }
    return summe;
}

// The parts of one count: positions holding both kings with teile_tiefe plies left, farbe
// to move in each. Kept in storage of their own, so no count's stack holds them.
constexpr int teile_max = 8192;
struct teile_t {
    std::array<bitbrett_t, teile_max> bb;
    int anzahl;
    farbname_t farbe;
    int tiefe;
    std::atomic<int> naechste;
    std::atomic<int> fertig;
    std::atomic<std::uint64_t> blaetter;
};
teile_t teile;

// Lays out the parts ebenen plies below bb, counting the leaves met on the way; false when
// there are too many.
bool auslegen(const bitbrett_t& bb, farbname_t farbe, int ebenen, std::uint64_t* blaetter) {
    if (ebenen == 0) {
        if (teile.anzahl == teile_max) return false;
        teile.bb[teile.anzahl++] = bb;
        return true;
    }
    std::array<zug_t, zug_max_anzahl + 1> zuege;
    const int n = zuege_erzeugen_schnell(bb, farbe, zuege.data());
    for (int i = 0; i < n; i++) {
        bitbrett_t kind = bb;
        bitbrett_anwenden(&kind, &zuege[i]);
        if (!beide_koenige(kind)) {
            ++*blaetter;
        } else if (!auslegen(kind, -farbe, ebenen - 1, blaetter)) {
            return false;
        }
    }
    return true;
}

void arbeiten() {
    for (;;) {
        const int k = teile.naechste.fetch_add(1);
        if (k >= teile.anzahl) return;
        teile.blaetter.fetch_add(zaehlen(teile.bb[k], teile.farbe, teile.tiefe));
        teile.fertig.fetch_add(1);
    }
}

}  // namespace

std::uint64_t perft(const brett_t* brett_p, farbname_t farbe, int tiefe) {
    bitbrett_t bb;
    bitbrett_aus(brett_p, &bb);
    if (tiefe == 0 || !beide_koenige(bb)) return 1;
    return zaehlen(bb, farbe, tiefe);
}

std::uint64_t perft_parallel(const brett_t* brett_p, farbname_t farbe, int tiefe, int threads,
                             perft_fortschritt_t fortschritt) {
    if (tiefe <= 3) return perft(brett_p, farbe, tiefe);  // done before threads would start
    bitbrett_t bb;
    bitbrett_aus(brett_p, &bb);
    if (!beide_koenige(bb)) return 1;
    if (threads <= 0) threads = kerne_verfuegbar();
    threads = std::min(threads, 256);
    const auto start = std::chrono::steady_clock::now();

    // Two plies down when the parts fit, else one.
    std::uint64_t vorab = 0;
    int ebenen = 2;
    teile.anzahl = 0;
    if (!auslegen(bb, farbe, ebenen, &vorab)) {
        ebenen = 1;
        vorab = 0;
        teile.anzahl = 0;
        auslegen(bb, farbe, ebenen, &vorab);
    }
    teile.farbe = ebenen % 2 ? -farbe : farbe;
    teile.tiefe = tiefe - ebenen;
    teile.naechste.store(0);
    teile.fertig.store(0);
    teile.blaetter.store(0);

    std::array<std::thread, 256> arbeiter;
    for (int i = 0; i < threads; i++) arbeiter[i] = std::thread(arbeiten);
    auto naechste_meldung = start + std::chrono::seconds(1);
    while (teile.fertig.load() < teile.anzahl) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto jetzt = std::chrono::steady_clock::now();
        if (fortschritt && jetzt >= naechste_meldung) {
            fortschritt(teile.fertig.load(), teile.anzahl, vorab + teile.blaetter.load(),
                        std::chrono::duration<double>(jetzt - start).count());
            naechste_meldung += std::chrono::seconds(1);
        }
    }
    for (int i = 0; i < threads; i++) arbeiter[i].join();
    return vorab + teile.blaetter.load();
}
