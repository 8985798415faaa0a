// SPDX-License-Identifier: GPL-3.0-or-later
// The table of bounds: two slots a key, one keeping the deeper node, one the newest. Each entry
// is two atomic words, the data and the key mixed with the data, so that a reader finds the key
// only when both words come from one writer; threads read and write it without a lock.
#include "search_table.h"

#include <array>
#include <atomic>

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
    constexpr tabelle_speicher_t() : eintrag() {}
    ~tabelle_speicher_t() {}
};
// A key's two slots share a cache line. Constant zeros: no page is touched before a search
// writes there.
alignas(64) constinit tabelle_speicher_t tabelle;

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

// An entry's data word: the value in the low 32 bits, then the kind of bound, the node's
// tiefe and the search's number (its low 26 bits).
constexpr int art_bit = 32;
constexpr int tiefe_bit = 34;
constexpr int runde_bit = 38;
constexpr u64 runde_maske = (u64{1} << (64 - runde_bit)) - 1;

// Whether the entry holds the key in the present search; *d gets its data word either way.
bool gefunden(const eintrag_t& e, u64 schluessel, u64* d) {
    *d = e.daten.load(std::memory_order_relaxed);
    const u64 k = e.schluessel_mal_daten.load(std::memory_order_relaxed);
    return (k ^ *d) == (schluessel ^ runde_marke);
}

// The first of the two slots a key may use: the first keeps the deeper node of the present
// search, the second the newest.
u64 eimer(u64 schluessel) {
    return schluessel & maske & ~u64{1};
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
    const u64 i = eimer(schluessel);
    u64 d;
    if (!gefunden(tabelle.eintrag[i], schluessel, &d) &&
        !gefunden(tabelle.eintrag[i + 1], schluessel, &d)) {
        return {0, 0};
    }
    return {static_cast<int>(static_cast<std::uint32_t>(d)), static_cast<int>((d >> art_bit) & 3)};
}

void tabelle_schreiben(u64 schluessel, int wert, int art, int tiefe) {
    const u64 i = eimer(schluessel);
    const u64 d = static_cast<std::uint32_t>(wert) | static_cast<u64>(art) << art_bit |
                  static_cast<u64>(tiefe) << tiefe_bit | (runde & runde_maske) << runde_bit;
    // The first slot is given up only for a node at least as deep, or one of an earlier search.
    eintrag_t* e = &tabelle.eintrag[i];
    u64 alt;
    if (!gefunden(*e, schluessel, &alt) && (alt >> runde_bit) == (runde & runde_maske) &&
        static_cast<int>((alt >> tiefe_bit) & 15) > tiefe) {
        e = &tabelle.eintrag[i + 1];
    }
    e->daten.store(d, std::memory_order_relaxed);
    e->schluessel_mal_daten.store(schluessel ^ runde_marke ^ d, std::memory_order_relaxed);
}

}  // namespace suche_intern
