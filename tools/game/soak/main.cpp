// SPDX-License-Identifier: GPL-3.0-or-later
// glimmerwick-soak: the computer plays itself, game after game, from the standard and from
// shuffled starts at every difficulty, and every position, move and line is checked.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/computer.h"
#include "engine/movegen.h"
#include "engine/notation/move_text.h"
#include "engine/search.h"
#include "game/game_end.h"
#include "game/record.h"

namespace {

// Values that hold when a switch is not given. main range-checks every number before storing it,
// so max_tiefe is never negative and max_tiefe + 1 can serve as a divisor.
struct einstellung_t {
    long spiele = 200;
    unsigned seed = 1;
    int max_tiefe = 2;
    int threads = 1;
};

// Totals over all games. Each game adds to exactly one of weiss_siegt, schwarz_siegt and remis;
// ohne_zug and voll record how it ended and overlap with those three.
struct bilanz_t {
    long spiele = 0, zuege = 0, fehlerhaft = 0;
    long weiss_siegt = 0, schwarz_siegt = 0, remis = 0, ohne_zug = 0, voll = 0;
    int laengstes = 0;
};

// Counts faults, not games: three faults in one game add 3 here but only 1 to fehlerhaft.
long fehler_gesamt = 0;

// Prints and counts the fault, then returns, so play continues and one game can report several.
// Both spiel and ply count from 0.
void fehler(long spiel, int ply, const char* was, const brett_t& b) {
    fehler_gesamt++;
    std::printf("game %ld ply %d: %s\n", spiel, ply, was);
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 8; x++) std::printf("%3d", b[y * 8 + x]);
        std::printf("\n");
    }
}

// Every square holds a code -6..6, neither side has more than 16 pieces or one king.
bool stellung_gueltig(const brett_t& b) {
    int figuren[2] = {0, 0}, koenige[2] = {0, 0};
    for (int p : b) {
        if (p < -6 || p > 6) return false;
        if (p == 0) continue;
        // The comparison gives the index: 1 for positive codes, 0 for negative ones.
        figuren[p > 0]++;
        if (p == 6 || p == -6) koenige[p > 0]++;
    }
    // A side without a king passes, because the position that ends a game by the king's loss is
    // checked too.
    return figuren[0] <= 16 && figuren[1] <= 16 && koenige[0] <= 1 && koenige[1] <= 1;
}

// True when the move is one of farbe's generated moves.
bool erzeugt(const brett_t& b, farbname_t farbe, const zug_t& zug) {
    zugliste_t zuege;
    const int n = zuege_erzeugen(&b, farbe, &zuege);
    // A count above the limit is answered like a missing move, so the caller reports it as a
    // fault.
    if (n > zug_max_anzahl) return false;
    for (int i = 0; i < n; i++) {
        if (zuege[i] == zug) return true;
    }
    return false;
}

// The search's line: at most 8 moves, each generated for the side to move in turn.
bool linie_gueltig(const brett_t& start, farbname_t farbe) {
    // The line is played out on a copy, leaving the caller's board as it was.
    brett_t b = start;
    int n = 0;
    for (const zug_t& z : zukunft_letzte) {
        if (z.von_x == -1) return true;
        // The count is tested first, so the last entry may hold only the end mark. An empty line,
        // with the mark in front, is valid.
        if (++n > linie_laenge - 1 || !erzeugt(b, farbe, z)) return false;
        anwenden(&b, &z);
        farbe = -farbe;
    }
    return false;  // no end mark within the line
}

// 100 random swaps in each back rank, as the menu's random position does.
void mischen(brett_t* b, std::mt19937* zufall) {
    // Index of the first square of rows 0 and 7. Swaps stay within a row, so the piece counts do
    // not change.
    for (int erstes : {0, 56}) {
        for (int i = 0; i < 100; i++) {
            // Two separate initialisers fix the order of the draws, a before c, which keeps a
            // seed's shuffle repeatable.
            const int a = static_cast<int>((*zufall)() % 8), c = static_cast<int>((*zufall)() % 8);
            std::swap((*b)[erstes + a], (*b)[erstes + c]);
        }
    }
}

void spielen(long nr, const einstellung_t& e, bilanz_t* bilanz) {
    const long fehler_vorher = fehler_gesamt;
    // Each game has its own generator, so its draws do not depend on earlier games: seed 1 and
    // game 5 give 1000008. The order of the draws below is part of what a seed means.
    std::mt19937 zufall(e.seed * 1000003u + static_cast<unsigned>(nr));
    // Both ends are included: with max_tiefe 2 the depth is 0, 1 or 2, drawn separately for each
    // side.
    const int tiefe_weiss = static_cast<int>(zufall() % (e.max_tiefe + 1));
    const int tiefe_schwarz = static_cast<int>(zufall() % (e.max_tiefe + 1));
    brett = brett_start;
    if (zufall() % 2) mischen(&brett, &zufall);
    // An end mark in the first entry empties the record, which history_anzahl is compared with
    // after the game.
    history[0].von_x = -1;
    farbname_t farbe = weiss;
    spielstand_t stand;
    int ply = 0;
    while ((stand = spielstand(&brett, farbe)) == spielstand_t::laeuft) {
        // The roles swap every ply, so the computer plays both sides.
        computer = farbe;
        mensch = -farbe;
        zug_t zug{-1, 0, 0, 0};
        int punkte_int = 0;
        computer_spielt(farbe, farbe == weiss ? tiefe_weiss : tiefe_schwarz, &brett, &zug,
                        &punkte_int);
        // The move, its line and its text all refer to the position before the move, so these
        // checks must come before anwenden.
        if (!erzeugt(brett, farbe, zug)) fehler(nr, ply, "the move was not generated", brett);
        if (!linie_gueltig(brett, farbe)) fehler(nr, ply, "the line is malformed", brett);
        zug_lesbar_t text;
        zuglesbar_func(&zug, farbe, &brett, &text);
        if (std::strlen(text.data()) != 8) fehler(nr, ply, "the notation is not 8 long", brett);
        if (!history_anhaengen(&zug, &text, punkte_int)) fehler(nr, ply, "record full", brett);
        anwenden(&brett, &zug);
        if (!stellung_gueltig(brett)) fehler(nr, ply, "invalid position", brett);
        farbe = -farbe;
        ply++;
    }
    if (history_anzahl() != ply) fehler(nr, ply, "the record lost moves", brett);
    bilanz->spiele++;
    if (fehler_gesamt != fehler_vorher) bilanz->fehlerhaft++;
    bilanz->zuege += ply;
    if (ply > bilanz->laengstes) bilanz->laengstes = ply;
    // farbe has already passed to the next side, so -farbe is the side that moved last. A result
    // that is neither weiss nor schwarz counts as drawn.
    const int s = sieger(&brett, -farbe, stand);
    (s == weiss ? bilanz->weiss_siegt : s == schwarz ? bilanz->schwarz_siegt : bilanz->remis)++;
    if (stand == spielstand_t::kein_zug) bilanz->ohne_zug++;
    if (stand == spielstand_t::record_voll) bilanz->voll++;
}

bool zahl(const char* s, long lo, long hi, long* wert) {
    char* ende = nullptr;
    const long v = std::strtol(s, &ende, 10);
    // Refuses empty text, trailing characters as in "12x", and values out of range; *wert is then
    // left unchanged. strtol clamps on overflow, which falls outside the limits main passes.
    if (!*s || *ende || v < lo || v > hi) return false;
    *wert = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    einstellung_t e;
    for (int i = 1; i < argc; i += 2) {  // each switch takes a value
        const std::string a = argv[i];
        long v = 0;
        // False when the last switch has no value; zahl is then not called and the usage text
        // follows.
        const bool wert = i + 1 < argc;
        if (a == "--games" && wert && zahl(argv[i + 1], 1, 100000000, &v)) {
            e.spiele = v;
        } else if (a == "--seed" && wert && zahl(argv[i + 1], 0, 1000000000, &v)) {
            e.seed = static_cast<unsigned>(v);
        } else if (a == "--max-depth" && wert && zahl(argv[i + 1], 0, 6, &v)) {
            e.max_tiefe = static_cast<int>(v);
        } else if (a == "--threads" && wert && zahl(argv[i + 1], 1, 256, &v)) {
            e.threads = static_cast<int>(v);
        } else {
            std::fprintf(stderr,
                         "usage: glimmerwick-soak [--games N] [--seed S] [--max-depth 0..6] "
                         "[--threads N]\n");
            return 2;
        }
    }
    newGame();
    such_threads = e.threads;
    bilanz_t b;
    const auto t0 = std::chrono::steady_clock::now();
    for (long nr = 0; nr < e.spiele; nr++) spielen(nr, e, &b);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf(
        "games %ld, moves %ld, longest %d, white %ld, black %ld, drawn %ld "
        "(no move %ld, full record %ld), %.1f s\n",
        b.spiele, b.zuege, b.laengstes, b.weiss_siegt, b.schwarz_siegt, b.remis, b.ohne_zug, b.voll,
        s);
    std::printf("%ld passed, %ld failed\n", b.spiele - b.fehlerhaft, b.fehlerhaft);
    // Exit status 1 means at least one fault, 0 none; wrong arguments give 2 before any game
    // starts.
    return fehler_gesamt ? 1 : 0;
}
