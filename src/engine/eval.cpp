// SPDX-License-Identifier: GPL-3.0-or-later
#include "eval.h"

#include <cstdlib>

#include "apply.h"
#include "board.h"
#include "movegen.h"

// Scores a position by one pass over the board that adds up a total for each colour. Every piece
// brings its base value, reduced by crowding among its own side, plus extras for advance, mobility
// and threats, for which erlaubte_zuege supplies the targets. Quiet moves and material threats
// count just for the side to move, while a capture that would blow up a king counts for both.
// Corrections for the whole board follow the loop, and their order matters. statische_wertung
// applies a move to a copy and scores the result for the mover.
std::uint64_t bewertungen_anzahl = 0;

namespace {

// Extra value of a pawn for its advance; more just before promotion with the way free.
int bauer_zusatz(const brett_t& b, int figurf, int x, int y) {
    // White advances towards row 0, so a pawn on row 3 gets 5 * (6 - 3) = 15. On row 1 it gets 85
    // with the square ahead empty, else 25.
    if (figurf > 0)
        return (y == 1 && b[feld(x, 0)] == 0) ? bauer_vorletzte_frei : bauer_pro_reihe * (6 - y);
    return (y == 6 && b[feld(x, 7)] == 0) ? bauer_vorletzte_frei : bauer_pro_reihe * (y - 1);
}

// True when the blast area of square h holds the king of code `koenig`.
bool koenig_im_bereich(const brett_t& b, int h, int koenig) {
    // Blast areas are stored 64 rows after the neighbour lists, hence the offset.
    for (const int* s = umgebung_liste[64 + h].data(); *s != -1; s++) {
        if (b[*s] == koenig) return true;
    }
    return false;
}

}  // namespace

void punkte(farbname_t seite, const brett_t* brett_p, int* punkte_weiss_p, int* punkte_schwarz_p) {
    bewertungen_anzahl++;
    const brett_t& b = *brett_p;
    int punkte_weiss = 0, punkte_schwarz = 0;
    int anzahl_figuren = 0;
    int anzahl_turm_weiss = 0, anzahl_turm_schwarz = 0;
    int anzahl_springer_weiss = 0, anzahl_springer_schwarz = 0;
    bool weiss_hat_koenig = false, schwarz_hat_koenig = false;
    feldliste_t refz, refs;

    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 8; x++) {
            const int figurf = b[feld(x, y)];
            if (figurf == 0) continue;
            const int figur = std::abs(figurf);
            const bool ist_weiss = figurf > 0;
            const bool dran = figurf * seite > 0;
            const int eigen = ist_weiss ? 1 : -1;
            anzahl_figuren++;

            int zusatzwert = 0;
            int nebenkoenig_wert = 0;
            const int* nachbarn = umgebung_liste[feld(x, y)].data();
            if (figur == 1) {
                zusatzwert = bauer_zusatz(b, figurf, x, y);
            } else if (figur == 6) {
                (ist_weiss ? weiss_hat_koenig : schwarz_hat_koenig) = true;
                for (const int* s = nachbarn; *s != -1; s++) {
                    if (b[*s] == 0) zusatzwert += koenig_leeres_nachbarfeld;
                    // A product below 0 means opposite colours. Enemy pieces beside the king are
                    // summed here and taken off its value below, at half weight.
                    if (b[*s] * figurf < 0) nebenkoenig_wert += grundwert[std::abs(b[*s])];
                }
            } else if (figur == 3) {
                (ist_weiss ? anzahl_springer_weiss : anzahl_springer_schwarz)++;
            } else if (figur == 4) {
                (ist_weiss ? anzahl_turm_weiss : anzahl_turm_schwarz)++;
            }

            int malus = 0;
            // Counts neighbours of the same colour; each costs the piece a sixteenth of its base
            // value, so at most half is lost.
            for (const int* s = nachbarn; *s != -1; s++) malus += b[*s] * figurf > 0;

            erlaubte_zuege(x, y, brett_p, &refz, &refs);
            int drohwert = 0;
            if (dran) {
                for (int i = 0; refz[i] != -1; i++) drohwert += 10;
            }

            int schlagpunktemax = 0;
            for (int i = 0; refs[i] != -1; i++) {
                const int h = refs[i];
                int schlagpunkte = 0;
                if (dran) {
                    // A capturer next to the target stands in the blast area and is charged by the
                    // loop below. From further away it is lost as well but not met there, so its
                    // value is taken off here.
                    const bool neben =
                        std::abs(x - x_koordinate[h]) <= 1 && std::abs(y - y_koordinate[h]) <= 1;
                    schlagpunkte = neben ? 0 : -grundwert[figur];
                }
                for (const int* s = umgebung_liste[64 + h].data(); *s != -1; s++) {
                    const int schlagfigurf = b[*s];
                    if (dran) {
                        const int wert = grundwert[std::abs(schlagfigurf)];
                        schlagpunkte += figurf * schlagfigurf < 0 ? wert : -wert;
                    }
                    if (schlagfigurf == -6 * eigen) {
                        // A capture that would also destroy the capturer's own king is no threat,
                        // so it brings no penalty.
                        const bool eigener_koenig_in_schlagbereich =
                            koenig_im_bereich(b, h, 6 * eigen);
                        if (!eigener_koenig_in_schlagbereich) {
                            // The penalty goes to the side whose king is hit: 4000 when the
                            // capturer is to move, only 50 when the threatened side can still
                            // answer.
                            const int strafe =
                                dran ? malus_schach_und_nicht_dran : malus_schach_und_dran;
                            (ist_weiss ? punkte_schwarz : punkte_weiss) -= strafe;
                        }
                    }
                }
                // Only the best capture counts, as one move can be made; starting from 0 leaves
                // losing captures out.
                if (dran && schlagpunkte > schlagpunktemax) schlagpunktemax = schlagpunkte;
            }
            if (dran && schlagpunktemax > 0) drohwert += schlagpunktemax;

            // Multiplying before dividing keeps the precision. A rook (30) with two own neighbours
            // and four quiet moves gives 30 * 14 / 16 = 26 plus 40 / 2 = 20, together 46.
            const int gesamtwert = zusatzwert + grundwert[figur] * (16 - malus) / 16 +
                                   (drohwert - nebenkoenig_wert) / 2;
            (ist_weiss ? punkte_weiss : punkte_schwarz) += gesamtwert;
        }
    }

    // The emptier the board, the more rooks gain and knights lose: with 20 pieces left n is 12,
    // and two rooks and a knight bring 12 * (4 - 1) = 36.
    const int n = 32 - anzahl_figuren;
    punkte_weiss += n * (2 * anzahl_turm_weiss - anzahl_springer_weiss);
    punkte_schwarz += n * (2 * anzahl_turm_schwarz - anzahl_springer_schwarz);
    if (!weiss_hat_koenig) punkte_weiss -= malus_schachmatt;
    if (!schwarz_hat_koenig) punkte_schwarz -= malus_schachmatt;
    // Equal totals are split by one point in white's favour. The case of both kings gone must come
    // after this, or its 0 to 0 would become 1 to 0.
    if (punkte_weiss == punkte_schwarz) punkte_weiss = punkte_schwarz + 1;
    if (!weiss_hat_koenig && !schwarz_hat_koenig) punkte_weiss = punkte_schwarz = 0;
    *punkte_weiss_p = punkte_weiss;
    *punkte_schwarz_p = punkte_schwarz;
}

// The position after the move is scored with the opponent to move. Multiplying by seite turns
// white's lead into the mover's: totals of 120 and 150 give black +30.
int statische_wertung(const zug_t* zug, farbname_t seite, const brett_t* brett_p) {
    brett_t kind = *brett_p;
    anwenden(&kind, zug);
    int pw, ps;
    punkte(-seite, &kind, &pw, &ps);
    return (pw - ps) * seite;
}
