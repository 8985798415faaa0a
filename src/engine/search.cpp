// Why this search answers exactly as the reference search does.
//
// The reference visits a node's moves best static score first. After each searched move it
// stops (a one-level cut-off) once the move's value v satisfies v >= -max_tmp, max_tmp being
// the parent's best so far. Call F(n) the value a node would have with no cut-off anywhere.
// By induction over the depth: a child searched while its parent's best is a returns a
// value above a exactly when F exceeds a, and then returns F with the same line. A child
// that cuts has taken some v >= -a, so its best is at least -a and what it returns is at
// most a; F can only be lower still. A child that never cuts takes the strict maximum over
// its own children, which by the induction are exact whenever they improve, so it returns
// F. The parent only takes strict improvements, so a cut child changes nothing there, and
// the root, which never cuts, ends with F, its line and the same sequence of improvements.
//
// So any search that computes F at the root exactly, in the same order and with the same
// strict tie-break, gives the same answer. Alpha-beta does: a node's value is exact when it
// lies strictly inside its window (alpha, beta); one at or below alpha, or at or above beta,
// is only a bound, which the parent never takes (it needs a strict improvement over its best,
// and its best or an ancestor's bound is what the window was made of). The rules that decide
// a node's value without searching (skipped moves below -2500, the stop on a move above
// 2500 at the root side's levels, 0 for a move that destroys both kings, the starting values
// and the fallback line) do not depend on the window, so they carry over unchanged. The root
// searches with the window (-inf, inf) and so shows the same improvements as the reference.
#include "search.h"

#include <array>

#include "apply.h"
#include "board.h"
#include "eval.h"
#include "hooks.h"
#include "movegen.h"

namespace {

// Scores below this are never placed in the search order.
constexpr int unterste_wertung = -39988;
constexpr int unendlich = 1 << 30;

// Copies a line up to and including its end entry.
void linie_kopieren(zug_t* nach, const zug_t* von) {
    for (int i = 0; i < linie_laenge; i++) {
        nach[i] = von[i];
        if (von[i].von_x == -1) return;
    }
}

void auswahl(const zug_t& zug) {
    if (such_hooks.auswahl_zeigen) such_hooks.auswahl_zeigen(zug.von_x, zug.von_y);
}

// The moves of a node with their static scores: higher is better for the mover.
struct zuege_t {
    zugliste_t zug;
    std::array<int, zug_max_anzahl> punkte;
    int anzahl;
};

// The static score of a move for its mover.
int statisch(farbname_t farbe, const brett_t* brett_p, const zug_t& zug) {
    brett_t kind = *brett_p;
    anwenden(&kind, &zug);
    int pw, ps;
    punkte(-farbe, &kind, &pw, &ps);
    return (pw - ps) * farbe;
}

void zuege_bewerten(farbname_t farbe, const brett_t* brett_p, zuege_t* z) {
    z->anzahl = zuege_erzeugen(brett_p, farbe, &z->zug);
    for (int i = 0; i < z->anzahl; i++) z->punkte[i] = statisch(farbe, brett_p, z->zug[i]);
    if (such_hooks.suche_laeuft) such_hooks.suche_laeuft();
}

// A leaf: the best static score, the first generated of equal ones. Stops scoring once a
// move reaches beta, since then only that bound matters.
int blatt(farbname_t farbe, int startwert, int beta, const brett_t* brett_p, zug_t* zugliste) {
    zugliste_t zuege;
    const int n = zuege_erzeugen(brett_p, farbe, &zuege);
    if (n == 0) return startwert;
    int beste = 0;
    int beste_punkte = statisch(farbe, brett_p, zuege[0]);
    for (int i = 1; i < n && beste_punkte < beta; i++) {
        const int s = statisch(farbe, brett_p, zuege[i]);
        if (s > beste_punkte) {
            beste_punkte = s;
            beste = i;
        }
    }
    if (such_hooks.suche_laeuft) such_hooks.suche_laeuft();
    if (beste_punkte < beta) zug_anhaengen(zugliste, &zuege[beste]);
    return beste_punkte;
}

// The value of the node for its mover, exact when it lies strictly inside (alpha, beta).
// zugliste holds the line to the node and, when the value is exact, gets its continuation.
int knoten(farbname_t farbe, int tiefe, int ebene, int alpha, int beta, const brett_t* brett_p,
           zug_t* zugliste) {
    const bool gerade = ebene % 2 == 0;
    const int startwert = gerade ? -10000 : -10000 * (tiefe + 1);
    if (tiefe == 0) return blatt(farbe, startwert, beta, brett_p, zugliste);

    zuege_t z;
    zuege_bewerten(farbe, brett_p, &z);
    std::array<int, zug_max_anzahl> index_liste;
    const int platziert = vorsortieren(z.punkte.data(), index_liste.data(), z.anzahl);
    if (platziert == 0) return startwert;

    int best = startwert;
    bool gesetzt = false;
    linie_t linie_max;
    linie_t linie_kind;
    for (int j = 0; j < platziert; j++) {
        const int i = index_liste[j];
        if (ebene == 0 && j == 0) auswahl(z.zug[i]);
        const int s = z.punkte[i];
        if (s < -2500) continue;
        if (s > 2500 && gerade) {
            // The move takes the enemy king: the node is worth its static score.
            linie_kopieren(linie_max.data(), zugliste);
            zug_anhaengen(linie_max.data(), &z.zug[i]);
            best = s;
            gesetzt = true;
            break;
        }
        linie_kopieren(linie_kind.data(), zugliste);
        zug_anhaengen(linie_kind.data(), &z.zug[i]);
        int wert;
        if (s == 0) {
            wert = 0;  // both kings are gone: a draw, nothing to search
        } else {
            brett_t kind = *brett_p;
            anwenden(&kind, &z.zug[i]);
            const int a = best > alpha ? best : alpha;
            wert = -knoten(-farbe, tiefe - 1, ebene + 1, -beta, -a, &kind, linie_kind.data());
        }
        if (wert > best) {
            best = wert;
            linie_max = linie_kind;
            gesetzt = true;
            if (ebene == 0) auswahl(linie_max[0]);
        }
        if (best >= beta) break;
    }
    if (!gesetzt) {
        linie_kopieren(linie_max.data(), zugliste);
        zug_anhaengen(linie_max.data(), &z.zug[index_liste[0]]);
    }
    linie_kopieren(zugliste, linie_max.data());
    return best;
}

}  // namespace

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

void bester_zug(farbname_t farbe, int start_tiefe, int tiefe, int /*max_tmp*/,
                const brett_t* brett_p, zug_t* zugliste, int* gegenpunkte_max_p) {
    *gegenpunkte_max_p =
        -knoten(farbe, tiefe, start_tiefe - tiefe, -unendlich, unendlich, brett_p, zugliste);
}
