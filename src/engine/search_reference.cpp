// SPDX-License-Identifier: GPL-3.0-or-later
#include "search_reference.h"

#include <array>

#include "apply.h"
#include "board.h"
#include "eval.h"
#include "hooks.h"
#include "movegen.h"
#include "scores.h"

// Selection by repeated scans: each round takes the highest score not yet placed. Only a lower
// score is passed over, so an equal one found later replaces the choice: scores {5, 9, 9} give the
// order 2, 1, 0.
int vorsortieren_referenz(const int* punkte_liste, int* index_liste, int nr) {
    if (nr <= 0) return 0;
    int gesetzt = 0;
    for (int j = 0; j < nr; j++) {
        int laufendes_max = unterste_wertung;
        int wahl = -1;
        for (int k = 0; k < nr; k++) {
            const int p = punkte_liste[k];
            if (p < laufendes_max) continue;
            if (j > 0 && p > punkte_liste[index_liste[j - 1]]) continue;
            bool schon_gesetzt = false;
            for (int m = 0; m < j; m++) schon_gesetzt = schon_gesetzt || index_liste[m] == k;
            if (schon_gesetzt) continue;
            wahl = k;
            laufendes_max = p;
        }
        if (wahl == -1) break;  // only scores below the floor are left
        index_liste[j] = wahl;
        gesetzt++;
    }
    if (gesetzt < nr) index_liste[gesetzt] = -1;
    return gesetzt;
}

// Each call hands its best value so far down as the child's max_tmp, and the child's result comes
// back already negated, so it compares directly with the mover's own values.
void bester_zug_referenz(farbname_t seite, int start_tiefe, int tiefe_rest, int max_tmp,
                         const brett_t* brett_p, zug_t* zugliste, int* gegenpunkte_max_p) {
    std::array<zug_t, zug_max_anzahl + 1> zug_liste;
    std::array<int, zug_max_anzahl> punkte_liste;
    std::array<int, zug_max_anzahl> index_liste;
    brett_t brett_kopie;
    linie_t zugliste_copy;
    linie_t zugliste_max;

    // Generation and static scoring of every move.
    const int punkte_index = zuege_erzeugen(brett_p, seite, &zug_liste);
    for (int i = 0; i < punkte_index; i++) {
        brett_kopie = *brett_p;
        anwenden(&brett_kopie, &zug_liste[i]);
        int pw, ps;
        // Scored after the move, with the other side to move; the factor seite makes higher better
        // for the mover.
        punkte(-seite, &brett_kopie, &pw, &ps);
        punkte_liste[i] = (pw - ps) * seite;
    }
    if (such_hooks.suche_laeuft) such_hooks.suche_laeuft();

    const int ebene = start_tiefe - tiefe_rest;
    const bool gerade = ebene % 2 == 0;
    int gegenpunkte_max = startwert(gerade, tiefe_rest);

    if (tiefe_rest == 0) {
        if (punkte_index == 0) {
            *gegenpunkte_max_p = -gegenpunkte_max;
            return;
        }
        // The strict comparison keeps the first of equal scores, unlike the sorting: {5, 9, 9}
        // picks index 1 here, where the sorted order would begin with index 2.
        int index_max = 0;
        for (int i = 1; i < punkte_index; i++) {
            if (punkte_liste[i] > punkte_liste[index_max]) index_max = i;
        }
        *gegenpunkte_max_p = -punkte_liste[index_max];
        zug_anhaengen(zugliste, &zug_liste[index_max]);
        return;
    }

    const int platziert =
        vorsortieren_referenz(punkte_liste.data(), index_liste.data(), punkte_index);
    bool max_gesetzt = false;  // has a searched move beaten the starting value?
    int abbruchart = 0;
    int abbruch_i = -1;
    for (int j = 0; j < platziert; j++) {
        const int i = index_liste[j];
        if (ebene == 0 && j == 0) auswahl_zeigen(zug_liste[i]);
        const int s = punkte_liste[i];
        if (s < koenig_verloren) continue;
        // With the highest score first, this can only happen at j == 0, before any move is
        // searched, so max_gesetzt is still false and the block after the loop supplies value and
        // line. On odd levels such a move is searched like the others.
        if (s > koenig_genommen && gerade) {
            abbruchart = 1;
            abbruch_i = i;
            break;
        }
        brett_kopie = *brett_p;
        linie_kopieren(zugliste_copy.data(), zugliste);
        anwenden(&brett_kopie, &zug_liste[i]);
        zug_anhaengen(zugliste_copy.data(), &zug_liste[i]);
        int gegenpunkte;
        if (s == 0) {
            gegenpunkte = 0;  // both kings are gone: a draw, nothing to search
        } else {
            bester_zug_referenz(-seite, start_tiefe, tiefe_rest - 1, gegenpunkte_max, &brett_kopie,
                                zugliste_copy.data(), &gegenpunkte);
        }
        if (gegenpunkte > gegenpunkte_max) {
            linie_kopieren(zugliste_max.data(), zugliste_copy.data());
            max_gesetzt = true;
            gegenpunkte_max = gegenpunkte;
            if (ebene == 0) auswahl_zeigen(zugliste_max[0]);
        }
        // The parent takes this node only when it beats max_tmp, and the node is worth at most
        // -gegenpunkte to the parent. With max_tmp 30 and a move worth -20 here, the parent gets
        // at most 20, so the remaining moves cannot matter; equality is enough too.
        if (ebene != 0 && max_tmp >= startwert(false, tiefe_rest) && max_tmp >= -gegenpunkte) break;
    }

    if (!max_gesetzt && platziert > 0) {
        linie_kopieren(zugliste_max.data(), zugliste);
        if (abbruchart == 1) {
            // The move takes the enemy king: this node is worth that move's static score.
            zug_anhaengen(zugliste_max.data(), &zug_liste[abbruch_i]);
            gegenpunkte_max = punkte_liste[abbruch_i];
        } else {
            // No move beat the starting value: that value stands, but the line still gets the
            // first move of the order.
            zug_anhaengen(zugliste_max.data(), &zug_liste[index_liste[0]]);
        }
        max_gesetzt = true;
    }
    *gegenpunkte_max_p = -gegenpunkte_max;
    // With no move placed, zugliste stays as it was on entry.
    if (max_gesetzt) linie_kopieren(zugliste, zugliste_max.data());
}
