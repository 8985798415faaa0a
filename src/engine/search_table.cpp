// SPDX-License-Identifier: GPL-3.0-or-later
// The table of bounds: one entry per slot, the newest kept. Each entry is two atomic words,
// the data and the key mixed with the data, so that a reader finds the key only when both
// words come from one writer; threads read and write it without a lock.
#include "search_table.h"

#include <array>

namespace suche_intern {

namespace {

using u64 = std::uint64_t;

constexpr int eintraege_bits = 16;
constexpr u64 maske = (u64{1} << eintraege_bits) - 1;

struct eintrag_t {
    std::atomic<u64> schluessel_mal_daten{0};
    std::atomic<u64> daten{0};
};

// Never destroyed: the process may end while a worker still searches (see search_threads.cpp).
union tabelle_speicher_t {
    std::array<eintrag_t, maske + 1> eintrag;
    tabelle_speicher_t() : eintrag() {}
    ~tabelle_speicher_t() {}
};
tabelle_speicher_t tabelle;

// Numbers the searches. The slot of a position is the same in every search, so that what
// one search leaves behind changes nothing in the next, which only finds its own entries.
u64 runde = 0;
u64 runde_marke = 0;

constexpr u64 mischen(u64 h) {
    h ^= h >> 31;
    h *= 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
    return h;
}

}  // namespace

void tabelle_neu() {
    runde++;
    runde_marke = mischen(runde * 0xD6E8FEB86659FD93ULL);
}

u64 tabelle_schluessel(const bitbrett_t& bb, farbname_t farbe, int tiefe, bool gerade) {
    u64 h = mischen(static_cast<u64>(tiefe) * 4 + (farbe == weiss ? 2 : 0) + (gerade ? 1 : 0) + 1);
    for (int c = 0; c < 2; c++) {
        for (int f = 1; f <= 6; f++) h = mischen(h ^ bb.figuren[c][f]);
    }
    return h | 1;  // never 0: the key of a node that keeps nothing
}

schranke_t tabelle_lesen(u64 schluessel) {
    const eintrag_t& e = tabelle.eintrag[schluessel & maske];
    const u64 d = e.daten.load(std::memory_order_relaxed);
    const u64 k = e.schluessel_mal_daten.load(std::memory_order_relaxed);
    if ((k ^ d) != (schluessel ^ runde_marke)) return {0, 0};
    return {static_cast<int>(static_cast<std::uint32_t>(d)), static_cast<int>(d >> 32)};
}

void tabelle_schreiben(u64 schluessel, int wert, int art) {
    eintrag_t& e = tabelle.eintrag[schluessel & maske];
    const u64 d = static_cast<std::uint32_t>(wert) | (static_cast<u64>(art) << 32);
    e.daten.store(d, std::memory_order_relaxed);
    e.schluessel_mal_daten.store(schluessel ^ runde_marke ^ d, std::memory_order_relaxed);
}

}  // namespace suche_intern
