// SPDX-License-Identifier: GPL-3.0-or-later
#include "search_threads.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>

#include "movegen.h"
#include "scores.h"

namespace suche_intern {

std::atomic<int> untaetig{0};

// A node whose moves after the first are shared out to idle threads (see teilen). The moves are
// those of the node's order after the first searched one, skipped ones left out; their results are
// merged strictly in that order, as the loop of knoten would.
struct teilung_t {
    std::atomic<bool> belegt{false};   // the slot is taken
    std::atomic<bool> aktiv{false};    // helpers may join
    std::atomic<bool> abbruch{false};  // the node has cut off, or will be thrown away
    teilung_t* eltern = nullptr;       // the split its owner works for
    farbname_t farbe = weiss;
    int tiefe = 0, ebene = 0, alpha = 0;
    std::atomic<int> beta{0};  // lowered, under m, as the bound of the move to the node grows
    const std::atomic<int>* davor = nullptr;  // the growing bound of the move to the node, if any
    bitbrett_t bb;
    linie_t anfang;  // the line to the node
    int anzahl = 0;
    std::array<zug_t, zug_max_anzahl> zug;
    std::array<int, zug_max_anzahl> punkte;
    std::atomic<int> naechste{0};
    std::atomic<int> bisher{0};  // the best merged so far: a bound for the moves not yet begun
    std::array<std::atomic<int>, zug_max_anzahl> schranke;  // the best of the moves before, done
    std::mutex m;
    std::condition_variable frei;  // the last helper has left
    // Under m:
    int laufend = 0;  // helpers inside
    std::array<int, zug_max_anzahl> wert;
    std::array<linie_t, zug_max_anzahl> linie;
    std::array<bool, zug_max_anzahl> fertig;
    int zusammengefuehrt = 0;
    int best = 0;
    bool gesetzt = false;
    linie_t linie_max;
    int schnitt = -1;  // the move that cut off
};

bool abgebrochen(const teilung_t* t) {
    for (; t; t = t->eltern) {
        if (t->abbruch.load(std::memory_order_relaxed)) return true;
    }
    return false;
}

namespace {

// What the workers touch is kept in storage that is never destroyed: a process that ends in
// the middle of a search (the window closed while the computer thinks) neither waits for its
// workers nor pulls their split points, locks or root record away under them.
template <typename T>
union bleibend_t {
    T wert;
    bleibend_t() : wert() {}
    ~bleibend_t() {}
};

// The same for a T built only by bauen, at the first search with workers (speicher_bauen):
// until then it is the zero-filled storage the program starts with, and a process that
// never searches with workers never touches its pages.
template <typename T>
union spaet_t {
    T wert;
    char leer;
    constexpr spaet_t() : leer() {}
    ~spaet_t() {}
    void bauen() { new (&wert) T(); }
};

constexpr int teilungen_max = 48;
constinit spaet_t<std::array<teilung_t, teilungen_max>> teilungen_speicher;
std::array<teilung_t, teilungen_max>& teilungen = teilungen_speicher.wert;

// Whether split t lies below split vorfahr.
bool unter(const teilung_t* t, const teilung_t* vorfahr) {
    for (t = t->eltern; t; t = t->eltern) {
        if (t == vorfahr) return true;
    }
    return false;
}

// Merges the finished moves in order; under t->m.
void zusammenfuehren(teilung_t* t) {
    while (t->schnitt < 0 && t->zusammengefuehrt < t->anzahl && t->fertig[t->zusammengefuehrt]) {
        const int k = t->zusammengefuehrt;
        if (t->davor) {
            const int beta = std::min(t->beta.load(std::memory_order_relaxed),
                                      -t->davor->load(std::memory_order_relaxed));
            t->beta.store(beta, std::memory_order_relaxed);
            if (t->best >= beta) {
                t->schnitt = k;
                break;
            }
        }
        if (t->wert[k] > t->best) {
            t->best = t->wert[k];
            t->linie_max = t->linie[k];
            t->gesetzt = true;
        }
        t->zusammengefuehrt++;
        if (t->best >= t->beta.load(std::memory_order_relaxed)) t->schnitt = k;
    }
    if (t->schnitt >= 0) t->abbruch.store(true, std::memory_order_relaxed);
    t->bisher.store(t->best, std::memory_order_relaxed);
}

// Searches moves of a split until none is left or the split is given up; returns how many
// it searched. The first thread to find nothing left closes the split to newcomers.
int teilung_arbeiten(faden_t& f, teilung_t* t) {
    teilung_t* vorher = f.teilung;
    f.teilung = t;
    int gesucht = 0;
    for (;;) {
        if (abgebrochen(t)) {
            t->aktiv.store(false, std::memory_order_relaxed);
            break;
        }
        const int k = t->naechste.fetch_add(1);
        if (k >= t->anzahl) {
            t->aktiv.store(false, std::memory_order_relaxed);
            break;
        }
        gesucht++;
        linie_t linie;
        linie_mit(linie.data(), t->anfang.data(), t->zug[k]);
        int wert = 0;
        if (t->punkte[k] != 0) {
            const int a = std::max({t->alpha, t->bisher.load(std::memory_order_relaxed),
                                    t->schranke[k].load(std::memory_order_relaxed)});
            int b = t->beta.load(std::memory_order_relaxed);
            if (t->davor) b = std::min(b, -t->davor->load(std::memory_order_relaxed));
            if (a < b) {
                bitbrett_t kind = t->bb;
                bitbrett_anwenden(&kind, &t->zug[k]);
                // As in the loop of knoten, tested against the bound alone first from level 3.
                const schranke_setzen_t schranke(f, &t->schranke[k], t->ebene + 1);
                wert = zug_wert(f, t->farbe, t->tiefe, t->ebene, a, b, t->ebene >= 3, kind,
                                t->anfang.data(), t->zug[k], linie.data());
            } else {
                // A move before it reached beta: the split cuts there, this is never merged.
                wert = a;
            }
        }
        std::lock_guard<std::mutex> l(t->m);
        t->wert[k] = wert;
        t->linie[k] = linie;
        t->fertig[k] = true;
        for (int m = k + 1; m < t->anzahl; m++) {
            if (t->schranke[m].load(std::memory_order_relaxed) < wert)
                t->schranke[m].store(wert, std::memory_order_relaxed);
        }
        zusammenfuehren(t);
    }
    f.teilung = vorher;
    return gesucht;
}

// Lets an idle worker join a split with moves left; false when it found nothing to search.
// A split is joined only while it is open, has moves left and neither it nor a split above
// it is given up, all checked under its lock: a worker that joined and left again at once
// would otherwise keep the lock busy and the count of helpers above zero, and the owner,
// who can only leave once that count is zero, could wait for a long time.
// With a split given as vorfahr, only the splits below it are joined: its owner, waiting
// for its helpers, helps them with their own splits and so is never held up by other work.
bool helfen(faden_t& f, const teilung_t* vorfahr) {
    for (teilung_t& t : teilungen) {
        if (!t.aktiv.load(std::memory_order_acquire) || t.abbruch.load(std::memory_order_relaxed))
            continue;
        {
            std::lock_guard<std::mutex> l(t.m);
            if (!t.aktiv.load(std::memory_order_relaxed) ||
                t.naechste.load(std::memory_order_relaxed) >= t.anzahl || abgebrochen(&t) ||
                (vorfahr && !unter(&t, vorfahr))) {
                continue;
            }
            t.laufend++;
        }
        if (!vorfahr) untaetig.fetch_sub(1);
        const int gesucht = teilung_arbeiten(f, &t);
        if (!vorfahr) untaetig.fetch_add(1);
        std::lock_guard<std::mutex> l(t.m);
        if (--t.laufend == 0) t.frei.notify_all();
        return gesucht > 0;
    }
    return false;
}

// The root's moves shared out to the workers of one search. Only one search runs at a time
// (the game's, or the hint's, on its main thread), so this is one global record.
struct wurzel_t {
    farbname_t farbe;
    int tiefe;
    bitbrett_t bb;
    linie_t anfang;  // the line to the root
    int anzahl;      // moves to search, in the search order
    std::array<zug_t, zug_max_anzahl> zug;
    std::array<int, zug_max_anzahl> punkte;
    std::array<std::atomic<int>, zug_max_anzahl> schranke;  // best of the moves before
    std::atomic<int> naechste;
    std::atomic<bool> erster_fertig;  // the first move is done
    std::atomic<int> fertig_anzahl;   // moves done
    std::atomic<bool> ende;           // every move is merged: the workers leave
    // Written under the pool's lock:
    std::array<int, zug_max_anzahl> wert;
    std::array<linie_t, zug_max_anzahl> linie;
    std::array<bool, zug_max_anzahl> fertig;
    std::uint64_t bewertungen;
};
constinit spaet_t<wurzel_t> wurzel_speicher;
wurzel_t& wurzel = wurzel_speicher.wert;

// The root record and the splits, built once, before the first worker starts.
std::once_flag gebaut;

void speicher_bauen() {
    std::call_once(gebaut, [] {
        teilungen_speicher.bauen();
        wurzel_speicher.bauen();
    });
}

// The worker threads: created once, at the first search that wants them, grown when a
// later search wants more, and kept for the life of the process. They wait for a search,
// take the root's moves one at a time in the search order, and never call a hook.
struct pool_t {
    std::mutex m;
    std::condition_variable arbeit;   // a search is waiting for workers
    std::condition_variable meldung;  // a worker finished a move or its share
    std::array<std::thread, such_threads_max> threads;
    int anzahl = 0;
    std::uint64_t runde = 0;  // numbers the searches
    int teilnehmer = 0;       // workers that take part in the present search
    int laufend = 0;          // of them, still busy
};
bleibend_t<pool_t> pool_speicher;
pool_t& pool = pool_speicher.wert;

void zug_suchen(faden_t& f, int j) {
    wurzel_t& w = wurzel;
    linie_t linie;
    linie_mit(linie.data(), w.anfang.data(), w.zug[j]);
    int wert = 0;
    if (w.punkte[j] != 0) {
        bitbrett_t kind = w.bb;
        bitbrett_anwenden(&kind, &w.zug[j]);
        const schranke_setzen_t schranke(f, &w.schranke[j], 1);
        const int alpha = w.schranke[j].load(std::memory_order_relaxed);
        wert = -knoten(f, -w.farbe, w.tiefe - 1, 1, -unendlich, -alpha, kind, linie.data());
    }
    {
        std::lock_guard<std::mutex> l(pool.m);
        w.wert[j] = wert;
        w.linie[j] = linie;
        w.fertig[j] = true;
        if (j == 0) w.erster_fertig.store(true);
        w.fertig_anzahl.fetch_add(1);
        for (int k = j + 1; k < w.anzahl; k++) {
            if (w.schranke[k].load(std::memory_order_relaxed) < wert) {
                w.schranke[k].store(wert, std::memory_order_relaxed);
            }
        }
    }
    pool.meldung.notify_all();
}

void arbeiter(int nummer) {
    faden_t f;  // never calls a hook
    std::uint64_t gesehen = 0;
    std::unique_lock<std::mutex> l(pool.m);
    for (;;) {
        pool.arbeit.wait(l, [&] { return pool.runde != gesehen && nummer < pool.teilnehmer; });
        gesehen = pool.runde;
        l.unlock();
        // The first root move, the likeliest best, is begun alone: its value is the bound
        // that lets the others prune. Until it is done, and when no root move is left, the
        // worker helps in the splits below.
        f.gezaehlt = 0;
        untaetig.fetch_add(1);
        int leer = 0;  // looks in a row that found nothing
        while (!wurzel.ende.load()) {
            const int n = wurzel.naechste.load();
            if (n < wurzel.anzahl &&
                (n == 0 ||
                 (wurzel.erster_fertig.load() &&
                  (wurzel.schranke[n].load(std::memory_order_relaxed) > startwert(true, 0) ||
                   wurzel.fertig_anzahl.load() == n)))) {
                const int j = wurzel.naechste.fetch_add(1);
                if (j < wurzel.anzahl) {
                    untaetig.fetch_sub(1);
                    zug_suchen(f, j);
                    untaetig.fetch_add(1);
                    leer = 0;
                }
                continue;
            }
            if (helfen(f, nullptr)) {
                leer = 0;
            } else if (++leer < 64) {
                std::this_thread::yield();
            } else {
                // Long without work: leave the processor to the threads that search.
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        untaetig.fetch_sub(1);
        l.lock();
        wurzel.bewertungen += f.gezaehlt;
        pool.laufend--;
        pool.meldung.notify_all();
    }
}

}  // namespace

// teilen, teilung_arbeiten and zusammenfuehren, from knoten's step 5: splits below the root. When
// threads are idle, a node with tiefe >= 3 below the root, after searching at least its first move,
// shares the rest of its order with them. A thread searching the move at position k uses as its
// alpha the node's alpha, the best merged so far and the best value returned by any earlier move
// that is done: as for the root's moves, each of these is at or below the best of the moves before
// k in the order, so the move's value comes back exact whenever it matters. The results are merged
// strictly in the order, with the loop's rules (strict improvement, cut-off at beta, at a node
// whose own beta shrinks, see below, the beta as it is then); a cut-off gives the split up, and
// every thread working below it stops and returns a value that is thrown away, never merged. Like a
// root move's node, the node of a split's move reads again, before each of its own moves, the best
// value of the moves before it that are done, and lowers its beta to it: as for the root's moves,
// this only raises the move's alpha to a value at or below the best of the moves before it in the
// order, so the move's value still comes back exact whenever the merge would take it. When this
// makes the window empty, a move before it has reached the split's beta, the split cuts off there
// at the latest, and the node stops at once with a value that is never merged. On level 3 and
// deeper a split's move is tested against its bound alone first and searched again with its window
// only when it beats it, as in step 5a and for the same reasons. A move whose alpha has reached its
// beta is not searched at all: a move before it in the order came back at or above the bound, and
// the merge cuts off there at the latest, so the move is never merged; searched with that empty
// window, its nodes would keep in the table bounds that nothing proves. Once no move is left to
// hand out, the split is closed: nobody joins it any more, and its owner, until the moves still
// being searched are done, helps only in the splits below its own.
bool teilen(faden_t& f, farbname_t farbe, int tiefe, int ebene, int alpha, int beta,
            const bitbrett_t& bb, const zug_t* zugliste, const zuege_t& z, const int* index_liste,
            int j0, int platziert, int* best, bool* gesetzt, linie_t* linie_max, zug_t* widerlegt) {
    teilung_t* t = nullptr;
    for (teilung_t& kandidat : teilungen) {
        bool frei = false;
        if (kandidat.belegt.compare_exchange_strong(frei, true)) {
            t = &kandidat;
            break;
        }
    }
    if (!t) return false;
    t->anzahl = 0;
    for (int j = j0; j < platziert; j++) {
        const int i = index_liste[j];
        if (z.punkte[i] < koenig_verloren) continue;
        t->zug[t->anzahl] = z.zug[i];
        t->punkte[t->anzahl] = z.punkte[i];
        t->fertig[t->anzahl] = false;
        t->schranke[t->anzahl].store(*best, std::memory_order_relaxed);
        t->anzahl++;
    }
    if (t->anzahl == 0) {
        t->belegt.store(false);
        return false;
    }
    {
        // Written under the lock: a worker looking for work reads them under it.
        std::lock_guard<std::mutex> l(t->m);
        t->eltern = f.teilung;
        t->farbe = farbe;
        t->tiefe = tiefe;
        t->ebene = ebene;
        t->alpha = alpha;
        t->beta.store(beta, std::memory_order_relaxed);
        t->davor = ebene == f.schranke_ebene ? f.schranke_vorher : nullptr;
        t->bb = bb;
        linie_kopieren(t->anfang.data(), zugliste);
        t->naechste.store(0, std::memory_order_relaxed);
        t->bisher.store(*best, std::memory_order_relaxed);
        t->abbruch.store(false, std::memory_order_relaxed);
        t->laufend = 0;
        t->zusammengefuehrt = 0;
        t->best = *best;
        t->gesetzt = *gesetzt;
        t->linie_max = *linie_max;
        t->schnitt = -1;
        t->aktiv.store(true, std::memory_order_release);
    }

    teilung_arbeiten(f, t);
    // Nothing is left to hand out: the split is closed, so no worker joins any more, and the
    // owner, while some are still searching a move, helps them in the splits below.
    {
        std::lock_guard<std::mutex> l(t->m);
        t->aktiv.store(false, std::memory_order_relaxed);
    }
    for (;;) {
        {
            std::unique_lock<std::mutex> l(t->m);
            if (t->laufend == 0) break;
        }
        if (!helfen(f, t)) {
            std::unique_lock<std::mutex> l(t->m);
            if (t->frei.wait_for(l, std::chrono::microseconds(100),
                                 [&] { return t->laufend == 0; }))
                break;
        }
        laeuft(f);
    }
    *best = t->best;
    *gesetzt = t->gesetzt;
    *linie_max = t->linie_max;
    if (t->schnitt >= 0) *widerlegt = t->zug[t->schnitt];
    t->belegt.store(false);
    return true;
}

// wurzel_parallel, zug_suchen and arbeiter: the root on several threads. The root's moves can be
// searched on several threads. The root never cuts off, and it takes the value of its move j only
// when it beats B(j), the best of the moves before j in the search order. A thread searching move j
// uses as its bound the best value returned so far by moves before j (a value that is exact, or a
// bound at or below that move's own bound, so never above B(j)), and reads it again before each of
// the reply's moves, as more of the earlier moves are done. A bound at or below B(j) only prunes
// less: the value comes back exact whenever it beats the bound, so in particular whenever it beats
// B(j). The calling thread merges the results strictly in the search order, taking a value only
// when it beats the best merged so far, and shows each new best move then, so it takes the same
// values, lines and display steps as a search on one thread.
int wurzel_parallel(faden_t& f, farbname_t farbe, int tiefe, int threads, const bitbrett_t& bb,
                    zug_t* zugliste) {
    speicher_bauen();
    const int startwert = ::startwert(true, tiefe);
    zuege_t z;
    zuege_bewerten(f, farbe, bb, &z);
    std::array<int, zug_max_anzahl> index_liste;
    const int platziert = vorsortieren(z.punkte.data(), index_liste.data(), z.anzahl);
    if (platziert == 0) return startwert;
    auswahl_zeigen(f, z.zug[index_liste[0]]);
    linie_t linie_max;
    if (z.punkte[index_liste[0]] > koenig_genommen) {
        // The first move takes the enemy king (see knoten).
        linie_mit(linie_max.data(), zugliste, z.zug[index_liste[0]]);
        linie_kopieren(zugliste, linie_max.data());
        return z.punkte[index_liste[0]];
    }

    wurzel_t& w = wurzel;
    w.farbe = farbe;
    w.tiefe = tiefe;
    w.bb = bb;
    linie_kopieren(w.anfang.data(), zugliste);
    w.anzahl = 0;
    for (int j = 0; j < platziert; j++) {
        const int i = index_liste[j];
        if (z.punkte[i] < koenig_verloren) continue;  // skipped moves come last in the order
        w.zug[w.anzahl] = z.zug[i];
        w.punkte[w.anzahl] = z.punkte[i];
        w.schranke[w.anzahl].store(startwert, std::memory_order_relaxed);
        w.fertig[w.anzahl] = false;
        w.anzahl++;
    }
    w.naechste.store(0);
    w.erster_fertig.store(false);
    w.fertig_anzahl.store(0);
    w.ende.store(false);
    w.bewertungen = 0;

    std::unique_lock<std::mutex> l(pool.m);
    const int helfer = threads;
    while (pool.anzahl < helfer) {
        const int nummer = pool.anzahl++;
        pool.threads[nummer] = std::thread(arbeiter, nummer);
    }
    pool.teilnehmer = helfer;
    pool.laufend = helfer;
    pool.runde++;
    pool.arbeit.notify_all();

    int best = startwert;
    bool gesetzt = false;
    int zusammengefuehrt = 0;
    while (zusammengefuehrt < w.anzahl || pool.laufend > 0) {
        while (zusammengefuehrt < w.anzahl && w.fertig[zusammengefuehrt]) {
            const int wert = w.wert[zusammengefuehrt];
            if (wert > best) {
                best = wert;
                linie_max = w.linie[zusammengefuehrt];
                gesetzt = true;
                l.unlock();
                auswahl_zeigen(f, linie_max[0]);
                l.lock();
            }
            zusammengefuehrt++;
        }
        if (zusammengefuehrt == w.anzahl) {
            w.ende.store(true);
            if (pool.laufend == 0) break;
        }
        pool.meldung.wait_for(l, std::chrono::milliseconds(2));
        l.unlock();
        laeuft(f);
        l.lock();
    }
    pool.teilnehmer = 0;
    f.gezaehlt += w.bewertungen;
    l.unlock();

    if (!gesetzt) {
        linie_mit(linie_max.data(), zugliste, z.zug[index_liste[0]]);
    }
    linie_kopieren(zugliste, linie_max.data());
    return best;
}

}  // namespace suche_intern
