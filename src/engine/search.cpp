// SPDX-License-Identifier: GPL-3.0-or-later
// The move search, and why it answers exactly as the reference search (search_reference.cpp)
// does. The proof begins here; the further steps, which keep the answers and only save work,
// are each proved beside their code:
//   knoten's step 1, the leaf: above blatt;
//   step 2, the table: above merken;
//   step 3, the refutation tried first, and step 4, worth at most alpha: in knoten;
//   step 5a, a move tested against the best so far: in knoten's loop;
//   the root on several threads: above wurzel_parallel (search_threads.cpp);
//   splits below the root, from step 5: above teilen (search_threads.cpp).
//
// knoten, the alpha-beta itself. The reference visits a node's moves best static score first. After
// each searched move it stops (a one-level cut-off) once the move's value v satisfies v >=
// -max_tmp, max_tmp being the parent's best so far. Call F(n) the value a node would have with no
// cut-off anywhere. By induction over the depth: a child searched while its parent's best is a
// returns a value above a exactly when F exceeds a, and then returns F with the same line. A child
// that cuts has taken some v >= -a, so its best is at least -a and what it returns is at most a; F
// can only be lower still. A child that never cuts takes the strict maximum over its own children,
// which by the induction are exact whenever they improve, so it returns F. The parent only takes
// strict improvements, so a cut child changes nothing there, and the root, which never cuts, ends
// with F, its line and the same sequence of improvements.
//
// So any search that computes F at the root exactly, in the same order and with the same strict
// tie-break, gives the same answer. Alpha-beta does: a node's value is exact when it lies strictly
// inside its window (alpha, beta); one at or below alpha, or at or above beta, is only a bound,
// which the parent never takes (it needs a strict improvement over its best, and its best or an
// ancestor's bound is what the window was made of). The rules that decide a node's value without
// searching (skipped moves below -2500, the stop on a move above 2500 at the root side's levels, 0
// for a move that destroys both kings, the starting values and the fallback line) do not depend on
// the window, so they carry over unchanged. The root searches with the window (-inf, inf) and so
// shows the same improvements as the reference.
#include "search.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include "bitbrett.h"
#include "cores.h"
#include "eval.h"
#include "movegen.h"
#include "scores.h"
#include "search_table.h"
#include "search_threads.h"

int such_threads = 0;

using namespace suche_intern;

namespace {

bool ist_schlag(const bitbrett_t& bb, const zug_t& zug) {
    return bb.code[zug.nach_y * 8 + zug.nach_x] != 0;
}

// The static score of a move for its mover. With vorrat, the terms kept for the quiet moves
// of bb, a quiet move's evaluation reuses them.
[[gnu::always_inline]] inline int statisch(faden_t& f, farbname_t farbe, const bitbrett_t& bb,
                                           const zug_t& zug,
                                           const kinder_wertung_t* vorrat = nullptr) {
    bitbrett_t kind = bb;
    bitbrett_anwenden(&kind, &zug);
    int pw, ps;
    if (vorrat && !ist_schlag(bb, zug)) {
        punkte_kind(*vorrat, farbe, kind, &pw, &ps);
    } else {
        punkte_schnell(-farbe, kind, &pw, &ps);
    }
    f.gezaehlt++;
    return (pw - ps) * farbe;
}

// Scores every move of z but the one at index ausser.
void alle_bewerten(faden_t& f, farbname_t farbe, const bitbrett_t& bb, zuege_t* z, int ausser) {
    kinder_wertung_t vorrat;
    kinder_vorbereiten(bb, farbe, &vorrat);
    for (int i = 0; i < z->anzahl; i++) {
        if (i != ausser) z->punkte[i] = statisch(f, farbe, bb, z->zug[i], &vorrat);
    }
    laeuft(f);
}

// A move proved a fail-high on a leaf of level e.
void widerlegung_merken(ebene_t& e, const zug_t& zug) {
    if (zug == e.widerlegung) return;
    e.widerlegung_vorher = e.widerlegung;
    e.widerlegung = zug;
}

// The index of a move among the generated ones, or -1.
int finden(const zug_t* zuege, int n, const zug_t& zug) {
    if (zug.von_x < 0) return -1;
    for (int i = 0; i < n; i++) {
        if (zuege[i] == zug) return i;
    }
    return -1;
}

// blatt, knoten's step 1 (the leaf). A leaf's value is the best static score of its moves. Once one
// move reaches beta the leaf is worth at least beta, a bound its parent never takes, so the leaf
// stops scoring there. Below beta it scores every move and keeps the highest score, of equal ones
// the first generated, exactly as the reference. A quiet move whose score ruhig_zug_hoechstens
// shows to be at most alpha is passed over: when a scored move is above alpha, the best of
// those is the best of all and the first generated of equal ones, the moves passed over being
// below it; otherwise every move scores at most alpha, the leaf is worth at most alpha and
// returns alpha, a bound its parent never takes, exactly as a leaf that scored all its moves
// and found them at most alpha would have ended there.
//
// The moves that reached beta at the last two such leaves on the level are scored first (see
// step 3), then the captures, which most often reach beta, then the quiet moves.
int blatt(faden_t& f, farbname_t farbe, int ebene, int startwert, int alpha, int beta,
          const bitbrett_t& bb, zug_t* zugliste) {
    // The refutations are tried before the moves are generated: most often one settles the
    // leaf.
    const zug_t widerlegt = f.stapel[ebene].widerlegung;
    const zug_t widerlegt2 = f.stapel[ebene].widerlegung_vorher;
    const bool versuchen = zug_erzeugt_schnell(bb, farbe, widerlegt);
    int beste_punkte = 0;
    if (versuchen) {
        beste_punkte = statisch(f, farbe, bb, widerlegt);
        if (beste_punkte >= beta) {
            laeuft(f);
            return beste_punkte;
        }
    }
    const bool versuchen2 = widerlegt2 != widerlegt && zug_erzeugt_schnell(bb, farbe, widerlegt2);
    int punkte2 = 0;
    if (versuchen2) {
        punkte2 = statisch(f, farbe, bb, widerlegt2);
        if (punkte2 >= beta) {
            widerlegung_merken(f.stapel[ebene], widerlegt2);
            laeuft(f);
            return punkte2;
        }
    }
    std::array<zug_t, zug_max_anzahl + 1> zuege;
    const int n = zuege_erzeugen_schnell(bb, farbe, zuege.data());
    if (n == 0) return startwert;
    const int zuerst = versuchen ? finden(zuege.data(), n, widerlegt) : -1;
    const int zweit = versuchen2 ? finden(zuege.data(), n, widerlegt2) : -1;
    int beste = zuerst;
    if (zweit >= 0 &&
        (beste == -1 || punkte2 > beste_punkte || (punkte2 == beste_punkte && zweit < beste))) {
        beste = zweit;
        beste_punkte = punkte2;
    }
    // The quiet moves share the terms of the enemy's pieces that they leave alone, and so do
    // their bounds, a piece's moves one after another sharing what their piece leaves.
    kinder_wertung_t vorrat;
    ruhig_basis_t basis;
    ruhig_stueck_t stueck;
    stueck.von = -1;
    bool vorbereitet = false;
    const bool begrenzen = alpha > -unendlich;
    bool begrenzt = false;  // a move was passed over so
    for (int runde = 0; runde < 2; runde++) {
        for (int i = 0; i < n; i++) {
            if (i == zuerst || i == zweit) continue;
            const bool schlag = ist_schlag(bb, zuege[i]);
            if (schlag != (runde == 0)) continue;
            if (!schlag && !vorbereitet) {
                kinder_vorbereiten(bb, farbe, &vorrat);
                if (begrenzen) ruhig_vorbereiten(bb, farbe, vorrat, &basis);
                vorbereitet = true;
            }
            if (!schlag && begrenzen) {
                const int von = zuege[i].von_y * 8 + zuege[i].von_x;
                if (von != stueck.von) ruhig_stueck(basis, bb, farbe, von, &stueck);
                if (ruhig_zug_hoechstens(basis, stueck, bb, farbe, zuege[i]) <= alpha) {
                    begrenzt = true;
                    continue;
                }
            }
            const int s = statisch(f, farbe, bb, zuege[i], vorbereitet ? &vorrat : nullptr);
            if (beste == -1 || s > beste_punkte || (s == beste_punkte && i < beste)) {
                beste_punkte = s;
                beste = i;
                if (s >= beta) {
                    widerlegung_merken(f.stapel[ebene], zuege[i]);
                    laeuft(f);
                    return s;
                }
            }
        }
    }
    laeuft(f);
    if (beste == -1 || (begrenzt && beste_punkte <= alpha)) {
        // Every move scores at most alpha: the leaf is worth at most alpha.
        zug_anhaengen(zugliste, &zuege[beste == -1 ? 0 : beste]);
        return alpha;
    }
    zug_anhaengen(zugliste, &zuege[beste]);
    return beste_punkte;
}

// What a node's steps 3 and 4 leave for its loop, step 5: the moves they searched, with their
// values and lines, which the loop takes instead of searching them again, and the moves shown
// to be worth at most alpha, which it passes over.
struct vorarbeit_t {
    // Step 3: the refutation tried first, its static score and its index among the generated
    // moves, when it was looked at; when it was searched, that index, its value and line.
    int punkte = 0;
    int bewertet = -1;
    int zuerst = -1;
    int zuerst_wert = 0;
    linie_t linie_zuerst;
    // Step 4, when it was tried and did not decide the node: by index, the moves shown to be
    // worth at most alpha; the move that was not, its value and line.
    bool geprueft = false;
    std::array<bool, zug_max_anzahl> unter_alpha;
    int besser = -1;
    int besser_wert = 0;
    linie_t linie_besser;
};

}  // namespace

namespace suche_intern {

void zuege_bewerten(faden_t& f, farbname_t farbe, const bitbrett_t& bb, zuege_t* z) {
    z->anzahl = zuege_erzeugen_schnell(bb, farbe, z->zug.data());
    alle_bewerten(f, farbe, bb, z, -1);
}

// knoten's step 2, the table (search_table.cpp). A node's value F depends only on its position, the
// side to move, its tiefe and whether its level is one of the root side's (the stop on a move above
// 2500 and the starting values depend on these alone), so a position reached again by another order
// of moves has the same F. A node that returns a value at or above beta is worth at least beta
// (only a searched move whose value reaches beta, a refutation above 2500 on a level where beta <=
// 2501, a stop, itself at beta, or a bound found in the table ends a node there); one that returns
// a value at or below alpha is worth at most alpha (were it worth more, its value would be exact
// and above alpha); and one in between returns F. merken keeps just that: at least beta, at most
// alpha, or exactly the value, and never for a node that is thrown away. A node that finds it is
// worth at least its beta, or at most its alpha, returns that bound, which its parent never takes,
// exactly as the search of the node would have ended; the table is never used to give a value
// inside the window, which would need the line. A node whose beta shrinks while it is searched (the
// node of a move searched on another thread than the moves before it, see teilen) reads the table
// with the beta it has then, and keeps what its value shows against its last beta (after a split of
// its moves, the beta read once the split is merged, at or below every beta the merge used, since
// the bound it comes from only grows): a value at or above it is a searched move's value or a bound
// found at or above it, so the node is worth at least that; one at or below alpha shows as much as
// ever; and one in between is exact, since the move it came from was searched with a beta at or
// above the last one, and every other move's value is at most it (a move at or above its beta would
// have ended the node). A node whose window has become empty keeps nothing. Every search begins
// with an empty table; a slot's entry is found only by the same key of the same search, and a slot
// is chosen by the position alone, so a search on one thread counts the same nodes whatever ran
// before it.
inline void merken(const faden_t& f, std::uint64_t schluessel, int wert, int alpha, int beta,
                   int tiefe) {
    if (!schluessel || alpha >= beta || weggeworfen(f)) return;
    if (wert >= beta) {
        tabelle_schreiben(schluessel, beta, mindestens, tiefe);
    } else if (wert <= alpha) {
        tabelle_schreiben(schluessel, alpha, hoechstens, tiefe);
    } else {
        tabelle_schreiben(schluessel, wert, mindestens | hoechstens, tiefe);
    }
}

int zug_wert(faden_t& f, farbname_t farbe, int tiefe, int ebene, int a, int beta, bool pruefen,
             const bitbrett_t& kind, const zug_t* anfang, const zug_t& zug, zug_t* linie) {
    if (pruefen && a + 1 < beta) {
        const int wert = -knoten(f, -farbe, tiefe - 1, ebene + 1, -(a + 1), -a, kind, linie);
        if (wert <= a || weggeworfen(f)) return wert;
        linie_mit(linie, anfang, zug);
    }
    return -knoten(f, -farbe, tiefe - 1, ebene + 1, -beta, -a, kind, linie);
}

int knoten(faden_t& f, farbname_t farbe, int tiefe, int ebene, int alpha, int beta,
           const bitbrett_t& bb, zug_t* zugliste) {
    const bool gerade = ebene % 2 == 0;
    const int startwert = ::startwert(gerade, tiefe);
    // Step 1, the leaf.
    if (tiefe == 0) return blatt(f, farbe, ebene, startwert, alpha, beta, bb, zugliste);

    // The node of a move searched on another thread than the moves before it: its bound
    // shrinks as those moves are done. Once the window is empty, a move before it has cut
    // off, and its value is never taken.
    const std::atomic<int>* const vorher = ebene == f.schranke_ebene ? f.schranke_vorher : nullptr;
    if (vorher) {
        beta = std::min(beta, -vorher->load(std::memory_order_relaxed));
        if (alpha >= beta) return alpha;
    }
    // Step 2, the table (proved above merken): a bound found for this node by another order
    // of moves, when it settles the node. Not at the root.
    std::uint64_t schluessel = 0;
    if (ebene > 0) {
        schluessel = tabelle_schluessel(bb, farbe, tiefe, gerade);
        const schranke_t bekannt = tabelle_lesen(schluessel);
        if ((bekannt.art & mindestens) && bekannt.wert >= beta) return bekannt.wert;
        if ((bekannt.art & hoechstens) && bekannt.wert <= alpha) return bekannt.wert;
    }

    // knoten's step 3, the refutation tried first (and its like in blatt). Below the root, a node
    // with tiefe <= 2 whose alpha is above its starting value first looks for the move that last
    // proved a fail-high on its level. If the move is generated here it is scored alone and, unless
    // it would be skipped (below -2500), searched with the window the node's first move would get:
    // (max(start, alpha), beta). When its value reaches beta the node fails high without scoring
    // the rest. This is sound because the node's value is at least the value of any move that the
    // loop would search: the value is the strict maximum over the searched moves and the starting
    // value, and the cut-off only leaves the loop once the value is already at beta. Only the stop
    // on a move above 2500 could make the value smaller than a searched move's, and it only applies
    // on the root side's levels; there the shortcut is tried only when beta <= 2501, so a stop,
    // worth its move's score above 2500, is itself at beta. The refutation itself scoring above
    // 2500 on such a level returns that score at once (the stop's value is the highest score, so at
    // least this one, and at beta). A refutation scoring exactly 0 (both kings gone) is worth 0,
    // not searched. When it does not reach beta, every other move is scored, the order is made as
    // always, and when the loop comes to the refutation its value is taken from the search already
    // made: that search had an alpha at or below the present one and the same beta (or a larger
    // one, at level 1 where beta can shrink), so its value is exact whenever it beats the present
    // best, and otherwise it is a bound that the loop does not take. Nodes with no generated or
    // placed move, the fallback line and the root are untouched. A leaf likewise scores the last
    // two leaf refutations on its level first; a leaf's value does not depend on the order in which
    // its moves are scored, and of equal best scores it keeps the first generated, by index,
    // whichever was scored first. The refutation is tried before the moves are generated, which it
    // often makes needless.
    const zug_t widerlegt = f.stapel[ebene].widerlegung;
    const bool versuchen = ebene > 0 && tiefe <= 2 && alpha > startwert &&
                           (!gerade || beta <= stopp_mindestens) &&
                           zug_erzeugt_schnell(bb, farbe, widerlegt);
    vorarbeit_t v;
    bool zuerst_gesucht = false;
    if (versuchen) {
        const int s = statisch(f, farbe, bb, widerlegt);
        v.punkte = s;
        if (s > koenig_genommen && gerade) {
            laeuft(f);
            merken(f, schluessel, s, alpha, beta, tiefe);
            return s;
        }
        if (s >= koenig_verloren) {  // else it would be skipped: scored, but nothing proved
            zuerst_gesucht = true;
            linie_mit(v.linie_zuerst.data(), zugliste, widerlegt);
            if (s == 0) {
                v.zuerst_wert = 0;
            } else {
                bitbrett_t kind = bb;
                bitbrett_anwenden(&kind, &widerlegt);
                const int a = startwert > alpha ? startwert : alpha;
                v.zuerst_wert = -knoten(f, -farbe, tiefe - 1, ebene + 1, -beta, -a, kind,
                                        v.linie_zuerst.data());
            }
            if (v.zuerst_wert >= beta) {
                laeuft(f);
                merken(f, schluessel, v.zuerst_wert, alpha, beta, tiefe);
                return v.zuerst_wert;
            }
        }
    }
    zuege_t z;
    z.anzahl = zuege_erzeugen_schnell(bb, farbe, z.zug.data());
    if (versuchen) v.bewertet = finden(z.zug.data(), z.anzahl, widerlegt);
    if (zuerst_gesucht) v.zuerst = v.bewertet;
    if (v.bewertet >= 0) z.punkte[v.bewertet] = v.punkte;

    // knoten's step 4, a node above the leaves shown to be worth at most alpha. A node with tiefe 1
    // on level 2 or deeper, whose alpha is above its starting value (and above the value of a
    // refutation searched first), first searches its moves in generation order with the window its
    // first move would get, (alpha, beta), scoring only its captures, when the last such node on
    // its level was worth at most its alpha. The node's value is the strict maximum of its starting
    // value and the values of the moves it searches, whatever their order (a skipped move adds
    // nothing, one that destroys both kings is worth 0), unless a move scores above 2500 on the
    // root side's levels, when it is that score. A quiet move destroys no king, and on those levels
    // ruhig_hoechstens bounds the quiet moves' scores: the attempt is made only when that bound is
    // at most 2500, and a capture scoring above 2500 ends it. So when every move is skipped, worth
    // 0 with alpha >= 0, or searched to a value at or below alpha, the node is worth at most alpha
    // and returns alpha, a bound its parent never takes. When a move's value reaches beta, the move
    // would not be skipped (a capture's score is known, a quiet move is scored for this) and, on
    // the root side's levels, beta <= 2501, the node returns that value: as for the refutation
    // tried first, its value is at least the value of any move the loop would search, and a stop,
    // worth above 2500, is itself at beta. When a move's value is otherwise above alpha the attempt
    // ends and the node goes on as always: the moves shown to be worth at most alpha are passed
    // over (while the best is at or below alpha the windows of the later moves start at alpha
    // anyway, and a value at or below alpha never ends up as an exact result above it), and the
    // move that ended the attempt takes the value found, made with an alpha at or below the present
    // bound and the same beta, so exact whenever it beats the best.
    if (tiefe == 1 && ebene >= 2 && alpha > startwert &&
        (!zuerst_gesucht || v.zuerst_wert <= alpha) && f.stapel[ebene].zuletzt_unter_alpha &&
        (!gerade || ruhig_hoechstens(bb, farbe) <= koenig_genommen)) {
        v.geprueft = true;
        std::fill_n(v.unter_alpha.begin(), z.anzahl, false);
        bool alle = true;
        for (int i = 0; i < z.anzahl && alle; i++) {
            if (weggeworfen(f)) return 0;
            if (i == v.bewertet) {
                v.unter_alpha[i] = true;  // searched first and no better, or skipped
                continue;
            }
            const zug_t& zug = z.zug[i];
            if (ist_schlag(bb, zug)) {
                const int s = statisch(f, farbe, bb, zug);
                if (s > koenig_genommen && gerade) {
                    alle = false;  // the stop on such a move decides the node
                    break;
                }
                if (s < koenig_verloren || (s == 0 && alpha >= 0)) {
                    v.unter_alpha[i] = true;  // skipped, or worth 0
                    continue;
                }
                if (s == 0) {
                    alle = false;
                    break;
                }
            }
            linie_mit(v.linie_besser.data(), zugliste, zug);
            bitbrett_t kind = bb;
            bitbrett_anwenden(&kind, &zug);
            const int wert =
                -knoten(f, -farbe, 0, ebene + 1, -beta, -alpha, kind, v.linie_besser.data());
            if (wert <= alpha) {
                v.unter_alpha[i] = true;
                continue;
            }
            alle = false;
            v.besser = i;
            v.besser_wert = wert;
            // A move that reaches beta and would not be skipped ends the node there, when no
            // stop can make its value smaller.
            if (wert >= beta && (!gerade || beta <= stopp_mindestens) &&
                (ist_schlag(bb, zug) || statisch(f, farbe, bb, zug) >= koenig_verloren)) {
                f.stapel[ebene].widerlegung = zug;
                laeuft(f);
                merken(f, schluessel, wert, alpha, beta, tiefe);
                return wert;
            }
        }
        f.stapel[ebene].zuletzt_unter_alpha = alle;
        if (alle) {
            laeuft(f);
            merken(f, schluessel, alpha, alpha, beta, tiefe);
            return alpha;
        }
    }
    // Step 5, the ordinary loop: every move scored and searched best score first, the moves
    // after the first shared with idle threads.
    alle_bewerten(f, farbe, bb, &z, v.bewertet);
    std::array<int, zug_max_anzahl> index_liste;
    const int platziert = vorsortieren(z.punkte.data(), index_liste.data(), z.anzahl);
    if (platziert == 0) return startwert;

    int best = startwert;
    bool gesetzt = false;
    linie_t linie_max;
    linie_t linie_kind;
    bool geteilt = false;
    int gesucht = 0;  // moves searched in this loop
    for (int j = 0; j < platziert; j++) {
        if (weggeworfen(f)) return 0;
        const int i = index_liste[j];
        if (ebene == 0 && j == 0) auswahl_zeigen(f, z.zug[i]);
        const int s = z.punkte[i];
        if (s < koenig_verloren) continue;
        if (s > koenig_genommen && gerade) {
            // The move takes the enemy king: the node is worth its static score. The order
            // is by descending score, so this is the first move not skipped and nothing
            // has been searched before it.
            linie_mit(linie_max.data(), zugliste, z.zug[i]);
            best = s;
            gesetzt = true;
            break;
        }
        if (v.geprueft && v.unter_alpha[i]) continue;  // worth at most alpha: changes nothing
        if (vorher) {
            // The moves before this node's may have found more since it was started.
            beta = std::min(beta, -vorher->load(std::memory_order_relaxed));
            if (best >= beta || alpha >= beta) break;
        }
        int wert;
        if (i == v.zuerst) {
            // Searched first, with a bound at or below the present one.
            wert = v.zuerst_wert;
            linie_kind = v.linie_zuerst;
        } else if (i == v.besser) {
            // Searched above with alpha, which is at or below the present bound.
            wert = v.besser_wert;
            linie_kind = v.linie_besser;
        } else if (s == 0) {
            linie_mit(linie_kind.data(), zugliste, z.zug[i]);
            wert = 0;  // both kings are gone: a draw, nothing to search
        } else {
            linie_mit(linie_kind.data(), zugliste, z.zug[i]);
            bitbrett_t kind = bb;
            bitbrett_anwenden(&kind, &z.zug[i]);
            const int a = best > alpha ? best : alpha;
            // knoten's step 5a, a move tested against the best so far. On level 3 or deeper, a move
            // of the ordinary loop after the first one searched there is searched first with the
            // window (a, a + 1), a being the bound it would get, max(best, alpha). Its value comes
            // back at or below a exactly when the move is worth at most a, and then the loop, which
            // takes only a strict improvement over its best and never a value at or below alpha as
            // an exact result, does with it what it would do with the bound the whole window gives.
            // Otherwise the move is worth more than a and is searched again with the window it
            // would have had, (a, beta), whose value is the one the loop would have got: exact
            // whenever it beats the best, at or above beta when the node cuts off. Not in the first
            // plies, where a search made twice costs the most.
            const bool pruefen = ebene >= 3 && tiefe >= 2 && gesucht > 0;
            wert = zug_wert(f, farbe, tiefe, ebene, a, beta, pruefen, kind, zugliste, z.zug[i],
                            linie_kind.data());
            gesucht++;
        }
        if (wert > best) {
            best = wert;
            linie_max = linie_kind;
            gesetzt = true;
            if (ebene == 0) auswahl_zeigen(f, linie_max[0]);
        }
        if (best >= beta) {
            f.stapel[ebene].widerlegung = z.zug[i];
            break;
        }
        if (!geteilt && tiefe >= 3 && ebene > 0 && j + 1 < platziert &&
            untaetig.load(std::memory_order_relaxed) > 0) {
            geteilt = true;
            if (teilen(f, farbe, tiefe, ebene, alpha, beta, bb, zugliste, z, index_liste.data(),
                       j + 1, platziert, &best, &gesetzt, &linie_max,
                       &f.stapel[ebene].widerlegung)) {
                // The split may have cut off at a beta lowered meanwhile: what is kept is
                // judged against the lowest, the last one read.
                if (vorher) beta = std::min(beta, -vorher->load(std::memory_order_relaxed));
                break;
            }
        }
    }
    if (!gesetzt) {
        linie_mit(linie_max.data(), zugliste, z.zug[index_liste[0]]);
    }
    linie_kopieren(zugliste, linie_max.data());
    if (tiefe == 1) f.stapel[ebene].zuletzt_unter_alpha = best <= alpha;
    merken(f, schluessel, best, alpha, beta, tiefe);
    return best;
}

}  // namespace suche_intern

int vorsortieren(const int* punkte_liste, int* index_liste, int nr) {
    if (nr <= 0) return 0;
    // Insertion from the last generated move backwards: a stable descending sort in which
    // equal scores keep reverse generation order.
    int gesetzt = 0;
    for (int k = nr - 1; k >= 0; k--) {
        const int p = punkte_liste[k];
        if (p < unterste_wertung) continue;
        int pos = gesetzt++;
        while (pos > 0 && punkte_liste[index_liste[pos - 1]] < p) {
            index_liste[pos] = index_liste[pos - 1];
            pos--;
        }
        index_liste[pos] = k;
    }
    if (gesetzt < nr) index_liste[gesetzt] = -1;
    return gesetzt;
}

int such_threads_wirksam() {
    if (such_threads > 0) return std::min(such_threads, such_threads_max);
    return std::min(kerne_verfuegbar(), such_threads_max);
}

namespace suche_intern {

// bester_zug, with or without the hooks (in the search's namespace, which the page's build
// leaves without the asynchronous stack's instrumentation).
void suchen(bool hooks, farbname_t farbe, int start_tiefe, int tiefe, const brett_t* brett_p,
            zug_t* zugliste, int* gegenpunkte_max_p) {
    bitbrett_t bb;
    bitbrett_aus(brett_p, &bb);
    tabelle_neu();
    faden_t f;
    f.hooks_erlaubt = hooks;
    for (ebene_t& e : f.stapel) {
        e.widerlegung.von_x = -1;
        e.widerlegung_vorher.von_x = -1;
        e.zuletzt_unter_alpha = true;
    }
    const int threads = such_threads_wirksam();
    int wert;
    if (threads > 1 && tiefe >= 2 && tiefe == start_tiefe) {
        wert = wurzel_parallel(f, farbe, tiefe, threads, bb, zugliste);
    } else {
        wert = knoten(f, farbe, tiefe, start_tiefe - tiefe, -unendlich, unendlich, bb, zugliste);
    }
    bewertungen_anzahl += f.gezaehlt;
    *gegenpunkte_max_p = -wert;
}

}  // namespace suche_intern

void bester_zug(farbname_t farbe, int start_tiefe, int tiefe, int /*max_tmp*/,
                const brett_t* brett_p, zug_t* zugliste, int* gegenpunkte_max_p) {
    suchen(true, farbe, start_tiefe, tiefe, brett_p, zugliste, gegenpunkte_max_p);
}

void bester_zug_ohne_hooks(farbname_t farbe, int start_tiefe, int tiefe, int /*max_tmp*/,
                           const brett_t* brett_p, zug_t* zugliste, int* gegenpunkte_max_p) {
    suchen(false, farbe, start_tiefe, tiefe, brett_p, zugliste, gegenpunkte_max_p);
}
