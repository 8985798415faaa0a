// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerwick-engine: the rules engine and the computer opponent from a shell.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/regular_file.h"
#include "common/bench_positions.h"
#include "engine/apply.h"
#include "engine/board.h"
#include "engine/check.h"
#include "engine/computer.h"
#include "engine/eval.h"
#include "engine/message.h"
#include "engine/movegen.h"
#include "engine/notation/fen.h"
#include "engine/notation/move_text.h"
#include "engine/notation/pgn.h"
#include "engine/notation/quote.h"
#include "engine/notation/san.h"
#include "engine/perft.h"
#include "engine/search.h"
#include "options.h"

namespace {

// The notation of a move without its trailing blanks.
std::string notation(const zug_t& zug, farbname_t seite, const brett_t& b) {
    zug_lesbar_t text;
    zuglesbar_func(&zug, seite, &b, &text);
    std::string s = text.data();
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

int befehl_moves(const optionen_t& o) {
    zugliste_t zuege;
    const int n = zuege_erzeugen(&o.brett, o.seite, &zuege);
    for (int i = 0; i < n; i++) {
        std::printf("%s %d\n", notation(zuege[i], o.seite, o.brett).c_str(),
                    statische_wertung(&zuege[i], o.seite, &o.brett));
    }
    return 0;
}

// A long count tells how far it is, on standard error, with the time it will still take if
// the parts left take as long as those done did.
void perft_meldung(int fertig, int teile, std::uint64_t blaetter, double sekunden) {
    char rest[48] = "time left not known yet";
    if (fertig > 0) {
        std::snprintf(rest, sizeof rest, "about %.0f s left", sekunden * (teile - fertig) / fertig);
    }
    std::fprintf(stderr, "perft: %d of %d parts, %llu leaves, %.0f s, %s\n", fertig, teile,
                 static_cast<unsigned long long>(blaetter), sekunden, rest);
}

int befehl_perft(const optionen_t& o) {
    if (!o.divide) {
        const auto n = perft_parallel(&o.brett, o.seite, o.tiefe, o.threads, perft_meldung);
        std::printf("%llu\n", static_cast<unsigned long long>(n));
        return 0;
    }
    zugliste_t zuege;
    const int n = o.tiefe == 0 ? 0 : zuege_erzeugen(&o.brett, o.seite, &zuege);
    unsigned long long summe = 0;
    for (int i = 0; i < n; i++) {
        brett_t kind = o.brett;
        anwenden(&kind, &zuege[i]);
        const auto teil = perft_parallel(&kind, -o.seite, o.tiefe - 1, o.threads, perft_meldung);
        summe += teil;
        std::printf("%s %llu\n", notation(zuege[i], o.seite, o.brett).c_str(),
                    static_cast<unsigned long long>(teil));
    }
    std::printf("total %llu\n", o.tiefe == 0 ? 1ULL : summe);
    return 0;
}

int befehl_check(const optionen_t& o) {
    zug_t zug{-1, 0, 0, 0};
    const int r = im_schach(o.seite, &o.brett, &zug);
    std::printf("%d\n", r);
    if (r == 1) std::printf("%s\n", notation(zug, -o.seite, o.brett).c_str());
    return 0;
}

int befehl_eval(const optionen_t& o) {
    int pw, ps;
    punkte(o.seite, &o.brett, &pw, &ps);
    std::printf("%d %d\n", pw, ps);
    return 0;
}

// The computer's move (search) or the hint for the human (hint) for the side to move.
int befehl_search(const optionen_t& o, bool hint) {
    computer = hint ? -o.seite : o.seite;
    mensch = -computer;
    message[0] = '\0';
    zug_t zug{-1, 0, 0, 0};
    int punkte_int = 0;
    bewertungen_anzahl = 0;
    const auto t0 = std::chrono::steady_clock::now();
    computer_zug(o.seite, o.tiefe, &o.brett, &zug, &punkte_int, hint ? 0 : 1);
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0);

    std::printf("move %s\n", zug.von_x == -1 ? "-" : notation(zug, o.seite, o.brett).c_str());
    std::printf("score %d\n", punkte_int);
    std::printf("message %s\n", message.data());
    // The line, each move written on the position before it.
    std::string linie;
    brett_t b = o.brett;
    farbname_t seite = o.seite;
    for (const zug_t& z : zukunft_letzte) {
        if (z.von_x == -1) break;
        linie += (linie.empty() ? "" : " ") + notation(z, seite, b);
        anwenden(&b, &z);
        seite = -seite;
    }
    std::printf("line %s\n", linie.empty() ? "-" : linie.c_str());
    std::printf("nodes %llu\n", static_cast<unsigned long long>(bewertungen_anzahl));
    std::printf("time %.0f ms\n", ms.count());
    return 0;
}

// One search of the computer's move, on the given number of threads, with its answer, its
// evaluations and its time.
struct bench_lauf_t {
    zug_t zug{-1, 0, 0, 0};
    int punkte = 0;
    unsigned long long knoten = 0;
    double ms = 0;
};

bench_lauf_t bench_suchen(farbname_t seite, int tiefe, const brett_t& b, int threads) {
    bench_lauf_t l;
    such_threads = threads;
    bewertungen_anzahl = 0;
    const auto t0 = std::chrono::steady_clock::now();
    computer_zug(seite, tiefe, &b, &l.zug, &l.punkte, 0);
    l.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    l.knoten = bewertungen_anzahl;
    return l;
}

// Searches the bench positions. The node signature is counted on one thread, so it is the
// same on every machine; with more threads (the default: one per core) each position is
// searched again on them, and that time and the evaluations made, against one thread's, are
// shown too. A threaded answer other than the one thread's ends the bench with status 1.
int befehl_bench(const optionen_t& o) {
    const int tiefe = o.tiefe >= 0 ? o.tiefe : bench_tiefe;
    const int threads = such_threads_wirksam();
    unsigned long long knoten = 0, knoten_threads = 0;
    double ms = 0, ms_threads = 0;
    for (const auto& s : bench_stellungen) {
        brett_t b;
        farbname_t seite = weiss;
        bool gegeben = false;
        fen_lesen(s.fen, &b, &seite, &gegeben);
        computer = seite;
        mensch = -seite;
        const bench_lauf_t eins = bench_suchen(seite, tiefe, b, 1);
        const bench_lauf_t viele = threads > 1 ? bench_suchen(seite, tiefe, b, threads) : eins;
        such_threads = o.threads;
        if (!(viele.zug == eins.zug) || viele.punkte != eins.punkte) {
            std::fprintf(stderr, "glimmerwick-engine: %s: %d threads answered %s %d\n", s.name,
                         threads, notation(viele.zug, seite, b).c_str(), viele.punkte);
            return 1;
        }
        ms += eins.ms;
        knoten += eins.knoten;
        ms_threads += viele.ms;
        knoten_threads += viele.knoten;
        std::printf("%-10s %-8s %6d %12llu nodes %8.1f ms %8.1f ms", s.name,
                    notation(eins.zug, seite, b).c_str(), eins.punkte, eins.knoten, eins.ms,
                    viele.ms);
        if (threads > 1) {
            std::printf(" %5.2fx nodes with %d threads\n",
                        eins.knoten ? static_cast<double>(viele.knoten) / eins.knoten : 1.0,
                        threads);
        } else {
            std::printf(" with 1 thread\n");
        }
    }
    std::printf("depth %d\nnodes %llu\nnps %.0f\n", tiefe, knoten,
                ms > 0 ? knoten / ms * 1000 : 0.0);
    std::printf("time %.1f ms on 1 thread, %.1f ms on %d thread%s\n", ms, ms_threads, threads,
                threads == 1 ? "" : "s");
    if (threads > 1) {
        std::printf("threads %.2fx faster, %.2fx the evaluations\n",
                    ms_threads > 0 ? ms / ms_threads : 0.0,
                    knoten ? static_cast<double>(knoten_threads) / knoten : 1.0);
    }
    return 0;
}

void spiel_zeigen(const pgn_spiel_t& sp) {
    brett_t b = sp.start;
    for (const pgn_zug_t& z : sp.zuege) {
        san_t san;
        san_schreiben(&z.zug, z.seite, &b, &san);
        anwenden(&b, &z.zug);
        std::printf("%d%s %s %s\n", z.nummer, z.seite == weiss ? "." : "...", san.data(),
                    fen_schreiben(&b).c_str());
    }
}

// Replays the games of a PGN file, every move checked against the rules. The file is read
// twice, a game at a time: first every game is checked, then shown, so that a file with a
// fault shows nothing and a file of any size takes the memory of one game.
int befehl_replay(const optionen_t& o) {
    const std::string gezeigt = zitiert(o.pgn);
    int warum = 0;
    const int fd = open_regular_file(o.pgn.c_str(), 0, &warum);
    if (fd < 0) {
        std::fprintf(stderr, "glimmerwick-engine: cannot read %s: %s\n", gezeigt.c_str(),
                     warum == not_regular ? "not a regular file" : std::strerror(warum));
        return 2;
    }
    const auto nachlesen = [fd](char* puffer, size_t n) {
        return static_cast<long>(read(fd, puffer, n));
    };
    int anzahl = 0;
    pgn_quelle_t quelle;
    quelle.nachlesen = nachlesen;
    std::string fehler = pgn_lesen(&quelle, o.spiel, [&](int nr, const pgn_spiel_t&) {
        anzahl = nr;
        return true;
    });
    if (fehler.empty() && o.spiel > anzahl) {
        fehler = "there is no game " + std::to_string(o.spiel) + ", only " + std::to_string(anzahl);
    }
    if (fehler.empty()) {
        if (lseek(fd, 0, SEEK_SET) != 0)
            fehler = std::string("cannot read again: ") + std::strerror(errno);
    }
    if (fehler.empty()) {
        quelle = pgn_quelle_t{};
        quelle.nachlesen = nachlesen;
        fehler = pgn_lesen(&quelle, o.spiel, [&](int nr, const pgn_spiel_t& sp) {
            if (o.spiel == 0) std::printf("game %d\n", nr);
            if (o.spiel == 0 || nr == o.spiel) spiel_zeigen(sp);
            return true;
        });
    }
    close(fd);
    if (!fehler.empty()) {
        std::fprintf(stderr, "glimmerwick-engine: %s: %s\n", gezeigt.c_str(), fehler.c_str());
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    newGame();
    optionen_t o;
    const std::string fehler = optionen_lesen(argc, argv, &o);
    if (!fehler.empty()) {
        std::fprintf(stderr, "glimmerwick-engine: %s\n", fehler.c_str());
        return 2;
    }
    such_threads = o.threads;  // 0 when not given: one per core
    if (o.hilfe) {
        std::fputs(benutzung(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("glimmerwick-engine %s\n", GLIMMERWICK_VERSION);
        return 0;
    }
    if (o.befehl == "moves") return befehl_moves(o);
    if (o.befehl == "perft") return befehl_perft(o);
    if (o.befehl == "check") return befehl_check(o);
    if (o.befehl == "eval") return befehl_eval(o);
    if (o.befehl == "search") return befehl_search(o, false);
    if (o.befehl == "hint") return befehl_search(o, true);
    if (o.befehl == "replay") return befehl_replay(o);
    return befehl_bench(o);
}
