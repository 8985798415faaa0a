// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation on bit sets. Every term of punkte is computed as there, only faster:
//   - the neighbours of a square, its blast area, a knight's jumps and the empty-board rays
//     are precomputed masks; a ray's reach is the ray cut behind its first occupied square;
//   - the values in a blast area are summed by bit counts per kind and colour where bit
//     counts are single instructions;
//   - the length of a quiet list is the bit count of the reachable empty squares (a pawn's
//     steps and a king's castling are counted as erlaubte_zuege finds them);
//   - the king penalty of a capture target h is charged once for every enemy king in the
//     blast area of h when no own king stands there; since h lies in the blast area of a
//     king exactly when the king lies in the blast area of h, the targets that cost a
//     penalty are those in the blast area of an enemy king and outside the blast areas of
//     the own kings, counted with one bit count per enemy king;
//   - the side not to move only adds penalties: its pieces' reach is computed only when an
//     enemy piece stands where a capture could cost one and the piece could reach it on the
//     empty board (a queen's diagonal and straight reach are counted apart, their targets
//     being different squares).
// Integer divisions are made per piece as in punkte, since truncation does not distribute.
//
// A bound on the score of a quiet move, made of what the move can change: the mover's pieces
// but the moved one keep their terms except for a neighbour they lose or gain; the enemy, to
// move after it, keeps the terms of every piece that depends on neither of the two squares,
// and any other piece keeps at least its value less its neighbours (a king: and its empty and
// enemy neighbours), since reach and gains never count below zero; the penalties the enemy's
// captures cost the mover only lower the mover's total and are left out; those the mover's
// captures cost the enemy grow only by the moved piece's own captures, by the captures along
// a line the move opens, and, when a king moves, by every capture of a piece that costs a
// penalty only now.
#include <cstdlib>
#include <limits>

#include "bitbrett.h"
#include "bitbrett_tabellen.h"
#include "eval.h"

using namespace bitbrett_intern;

namespace {

// What a pawn's bonus gains when the square ahead of it, a row short of promotion, is freed.
constexpr int vorletzte_frei_mehr = bauer_vorletzte_frei - bauer_vorletzte;
// The most one step of a pawn adds to its bonus: the step onto the row short of promotion
// with the way ahead free; and a promotion, which trades the pawn's value for the queen's.
constexpr int schritt_mehr_hoechstens = bauer_vorletzte_frei - 4 * bauer_pro_reihe;
constexpr int umwandlung_mehr = grundwert_start[dame_code] - grundwert_start[1];
// Each other step adds a row's bonus, a double step two; none of them more.
static_assert(schritt_mehr_hoechstens >= 2 * bauer_pro_reihe, "a step's gain is bounded");
static_assert(umwandlung_mehr >= schritt_mehr_hoechstens, "a promotion gains the most");

// The advance bonus of the pawns p of colour c by their rows alone, as away from the row
// before promotion: the sum of the rows from the rows' binary digits.
IMMER_INLINE int bauern_zusatz_fern(int c, u64 p) {
    const int n = anzahl(p);
    const int zeilen = anzahl(p & 0xFF00FF00FF00FF00ULL) + 2 * anzahl(p & 0xFFFF0000FFFF0000ULL) +
                       4 * anzahl(p & 0xFFFFFFFF00000000ULL);
    return c == 0 ? bauer_pro_reihe * (6 * n - zeilen) : bauer_pro_reihe * (zeilen - n);
}

// What one side adds to the totals: summe[own] gets its pieces' values, summe[enemy] the
// king penalties of its captures.
struct seite_t {
    const bitbrett_t& bb;
    int c;      // colour index of the side
    bool dran;  // it is to move
    u64 eigen, feind, leer, belegt;
    u64 frei;        // squares outside the blast areas of the own kings
    u64 fk;          // the enemy kings
    u64 zone1;       // with one enemy king: the capture targets that cost a penalty
    bool mehrere;    // more than one enemy king
    bool strafbar;   // some enemy piece stands where a capture of it costs a penalty
    u64 strafziele;  // those enemy pieces
    int wert = 0;
    int strafen = 0;
    kinder_wertung_t* aufnahme = nullptr;      // keeps each piece's terms but the pawns'
    const kinder_wertung_t* vorrat = nullptr;  // terms kept in the position before the move
    u64 geaendert = 0;                         // the squares the move has changed
    bool ohne_nachbarn_bauern = false;         // the pawns' neighbour terms are added apart
    bool ohne_nachbarn_figuren = false;        // so are the other pieces' (side not to move)

    // A piece's terms taken from the position before the move when they depend on no
    // square that the move has changed.
    IMMER_INLINE bool aus_vorrat(int a) {
        if (!vorrat || (vorrat->abh[a] & geaendert)) return false;
        wert += vorrat->wert[a];
        strafen += strafzahl(vorrat->schlag[a]);
        return true;
    }

    // Keeps a piece's terms: its value terms, its captures and what they depend on.
    IMMER_INLINE void aufnehmen(int a, int beitrag, u64 r, u64 schlag, u64 mehr) {
        u64 abh = r | mehr;
        felder(
            schlag, JEDES(z) { abh |= tab.bereich[z]; });
        aufnahme->wert[a] = beitrag;
        aufnahme->schlag[a] = schlag;
        aufnahme->abh[a] = abh;
    }

    IMMER_INLINE int strafzahl(u64 schlag) const {
        if (!mehrere) return anzahl_selten(schlag & zone1);
        int n = 0;
        for (u64 k = fk; k; k &= k - 1)
            n += anzahl_selten(schlag & tab.bereich[niedrigstes(k)] & frei);
        return n;
    }

    // The best gain of the captures on the targets for a piece of magnitude f on square a.
    IMMER_INLINE int schlag_gewinn(int a, int f, u64 ziele) const {
        int best = 0;
        felder(
            ziele, JEDES(h) {
                const u64 b = tab.bereich[h];
                int g = c == 0 ? -wert_summe(bb, b) : wert_summe(bb, b);
                if (!(b & bit(a))) g -= grundwert_start[f];
                if (g > best) best = g;
            });
        return best;
    }

    // A piece other than pawn and king whose reach is r.
    IMMER_INLINE void figur(int a, int f, u64 r) {
        int beitrag = tab.wert_nachbarn[f][anzahl(tab.nachbarn[a] & eigen)];
        const u64 schlag = r & feind;
        strafen += strafzahl(schlag);
        if (dran) beitrag += (10 * anzahl(r & leer) + schlag_gewinn(a, f, schlag)) / 2;
        wert += beitrag;
        if (aufnahme) aufnehmen(a, beitrag, r, schlag, 0);
    }

    // The pawns, all at once where the terms add up: a pawn's advance bonus, its steps and
    // its capture penalties are counted over the set of pawns; its neighbours and its best
    // capture gain, which the halving truncates per pawn, one pawn at a time.
    IMMER_INLINE void bauern() {
        const u64 p = bb.figuren[c][1];
        if (!p || aufnahme) return;
        // One row short of promotion with the square ahead free: bauer_vorletzte_frei in place
        // of bauer_vorletzte.
        wert += bauern_zusatz_fern(c, p);
        u64 links, rechts, schritt, doppel;  // capture targets towards file a and file h; steps
        if (c == 0) {
            wert += vorletzte_frei_mehr * anzahl(p & zeile(1) & (leer << 8));
            const u64 q = p & ~zeile(0);
            links = (q & ~datei(0)) >> 9;
            rechts = (q & ~datei(7)) >> 7;
            schritt = q & (leer << 8);
            doppel = schritt & zeile(6) & (leer << 16);
        } else {
            wert += vorletzte_frei_mehr * anzahl(p & zeile(6) & (leer >> 8));
            const u64 q = p & ~zeile(7);
            links = (q & ~datei(0)) << 7;
            rechts = (q & ~datei(7)) << 9;
            schritt = q & (leer >> 8);
            doppel = schritt & zeile(1) & (leer >> 16);
        }
        links &= feind;
        rechts &= feind;
        strafen += strafzahl(links) + strafzahl(rechts);
        if (!ohne_nachbarn_bauern) {
            felder(
                p, JEDES(a) { wert += tab.wert_nachbarn[1][anzahl(tab.nachbarn[a] & eigen)]; });
        }
        if (!dran) return;
        wert += 5 * (anzahl(schritt) + anzahl(doppel));
        // The pawns with something to capture.
        const u64 schlaeger = c == 0 ? (links << 9) | (rechts << 7) : (links >> 7) | (rechts >> 9);
        felder(
            schlaeger,
            JEDES(a) { wert += schlag_gewinn(a, 1, tab.bauer_schlag[c][a] & feind) / 2; });
    }

    IMMER_INLINE void rechnen() {
        bauern();
        if (dran) {
            for (u64 p = bb.figuren[c][2]; p; p &= p - 1) {
                const int a = niedrigstes(p);
                if (!aus_vorrat(a)) figur(a, 2, laeufer_reichweite(a, belegt));
            }
            for (u64 p = bb.figuren[c][3]; p; p &= p - 1) {
                const int a = niedrigstes(p);
                if (!aus_vorrat(a)) figur(a, 3, tab.springer[a]);
            }
            for (u64 p = bb.figuren[c][4]; p; p &= p - 1) {
                const int a = niedrigstes(p);
                if (!aus_vorrat(a)) figur(a, 4, turm_reichweite(a, belegt));
            }
            for (u64 p = bb.figuren[c][5]; p; p &= p - 1) {
                const int a = niedrigstes(p);
                if (!aus_vorrat(a))
                    figur(a, 5, laeufer_reichweite(a, belegt) | turm_reichweite(a, belegt));
            }
        } else {
            for (int f = ohne_nachbarn_figuren ? 6 : 2; f <= 5; f++) {
                // Summed apart: the compiler keeps the sum in a register then.
                const int* const werte = tab.wert_nachbarn[f];
                int summe = 0;
                felder(
                    bb.figuren[c][f],
                    JEDES(a) { summe += werte[anzahl(tab.nachbarn[a] & eigen)]; });
                wert += summe;
            }
            if (strafbar) {
                // Only a piece that could reach one of those pieces on the empty board
                // needs its reach.
                felder(
                    bb.figuren[c][2] | bb.figuren[c][5], JEDES(a) {
                        if (tab.laeufer_leer[a] & strafziele)
                            strafen += strafzahl(laeufer_reichweite(a, belegt) & feind);
                    });
                felder(
                    bb.figuren[c][4] | bb.figuren[c][5], JEDES(a) {
                        if (tab.turm_leer[a] & strafziele)
                            strafen += strafzahl(turm_reichweite(a, belegt) & feind);
                    });
                felder(
                    bb.figuren[c][3], JEDES(a) { strafen += strafzahl(tab.springer[a] & feind); });
            }
        }
        for (u64 p = bb.figuren[c][6]; p; p &= p - 1) {
            const int a = niedrigstes(p);
            if (dran && aus_vorrat(a)) continue;
            const u64 n = tab.nachbarn[a];
            const int zusatz = koenig_leeres_nachbarfeld * anzahl(n & leer);
            int neben = 0;
            felder(
                n & feind, JEDES(q) { neben += grundwert_start[std::abs(bb.code[q])]; });
            const u64 schlag = n & feind;
            strafen += strafzahl(schlag);
            int droh = 0;
            if (dran) {
                int q = anzahl(n & leer);
                if (a == koenig_start(c))
                    q += rochade_frei(bb, c, false) + rochade_frei(bb, c, true);
                droh = 10 * q + schlag_gewinn(a, 6, schlag);
            }
            const int nachbarwert =
                ohne_nachbarn_figuren ? 0 : tab.wert_nachbarn[6][anzahl(n & eigen)];
            const int beitrag = zusatz + nachbarwert + (droh - neben) / 2;
            wert += beitrag;
            // On its first square the king's castling depends on its whole row.
            if (aufnahme) aufnehmen(a, beitrag, n, schlag, a == koenig_start(c) ? zeile(a / 8) : 0);
        }
    }
};

// The advance bonus of a pawn of colour c on a, belegt being the occupied squares:
// bauer_vorletzte_frei a row short of promotion with the square ahead free.
IMMER_INLINE int bauer_zusatz(int c, int a, u64 belegt) {
    const int y = a / 8;
    if (c == 0)
        return y == 1 && !(belegt & bit(a - 8)) ? bauer_vorletzte_frei : bauer_pro_reihe * (6 - y);
    return y == 6 && !(belegt & bit(a + 8)) ? bauer_vorletzte_frei : bauer_pro_reihe * (y - 1);
}

// What a king of colour c on a adds when its side is not to move, belegt being the occupied
// squares and e the enemy's colour: its empty neighbours, its value less its own neighbours,
// less half its enemy neighbours.
IMMER_INLINE int koenig_nicht_am_zug(const bitbrett_t& bb, int e, int a, u64 belegt) {
    const u64 n = tab.nachbarn[a];
    int neben = 0;
    felder(
        n & bb.alle[e], JEDES(q) { neben += grundwert_start[std::abs(bb.code[q])]; });
    return koenig_leeres_nachbarfeld * anzahl(n & ~belegt) - neben / 2;
}

// The value less one sixteenth per own neighbour of the piece on a.
IMMER_INLINE int nachbarwert(const bitbrett_t& bb, int c, int a) {
    const int code = bb.code[a];
    return tab.wert_nachbarn[code > 0 ? code : -code][anzahl(tab.nachbarn[a] & bb.alle[c])];
}

// The neighbour terms of the pieces of colour c on the squares of m.
IMMER_INLINE int nachbarwerte(const bitbrett_t& bb, int c, u64 m) {
    int n = 0;
    felder(
        m & bb.alle[c], JEDES(a) { n += nachbarwert(bb, c, a); });
    return n;
}

// Side c of bb, frei being the squares outside the blast areas of its own kings.
IMMER_INLINE seite_t seite_machen(const bitbrett_t& bb, int c, bool dran, u64 frei) {
    const int e = 1 - c;
    const u64 belegt = bb.alle[0] | bb.alle[1];
    const u64 fk = bb.figuren[e][6];
    seite_t s{bb, c, dran, bb.alle[c], bb.alle[e], ~belegt, belegt, frei, fk, 0, false, false, 0};
    s.mehrere = (fk & (fk - 1)) != 0;
    if (fk && !s.mehrere) s.zone1 = tab.bereich[niedrigstes(fk)] & frei;
    return s;
}

// The terms of the side to move in bb, piece by piece, as kinder_wertung_t keeps them.
IMMER_INLINE void aufnehmen_rechnen(farbname_t farbe, const bitbrett_t& bb, kinder_wertung_t* k) {
    const int c = farbe == weiss ? 0 : 1;
    seite_t s = seite_machen(bb, c, true, ~koenig_bereiche(bb.figuren[c][6]));
    s.aufnahme = k;
    s.rechnen();
    k->summe = s.wert;
}

// The totals of punkte. With vorrat, the terms of the pieces of the side to move but its
// pawns come from vorrat when they depend on no square in geaendert.
IMMER_INLINE void punkte_rechnen(farbname_t farbe, const bitbrett_t& bb,
                                 const kinder_wertung_t* vorrat, u64 geaendert, int* punkte_weiss_p,
                                 int* punkte_schwarz_p) {
    const u64 belegt = bb.alle[0] | bb.alle[1];
    const u64 koenig_zone[2] = {koenig_bereiche(bb.figuren[0][6]),
                                koenig_bereiche(bb.figuren[1][6])};
    int summe[2] = {0, 0};
    for (int c = 0; c < 2; c++) {
        const int e = 1 - c;
        seite_t s = seite_machen(bb, c, (c == 0) == (farbe == weiss), ~koenig_zone[c]);
        s.strafziele = koenig_zone[e] & s.frei & bb.alle[e];
        s.strafbar = s.strafziele != 0;
        if (vorrat) {
            // A quiet move changes no neighbour of the enemy's pieces, and only the mover's
            // pieces on or beside the changed squares have other neighbours than before.
            s.ohne_nachbarn_bauern = true;
            if (s.dran) {
                s.vorrat = vorrat;
                s.geaendert = geaendert;
                s.wert += vorrat->nachbarn_bauern_feind;
            } else {
                s.ohne_nachbarn_figuren = true;
                u64 umgebung = geaendert;
                for (u64 g = geaendert; g; g &= g - 1) umgebung |= tab.nachbarn[niedrigstes(g)];
                int vorher = 0;
                felder(
                    umgebung & vorrat->eigen, JEDES(a) { vorher += vorrat->nachbarwert[a]; });
                s.wert += vorrat->nachbarn_eigen - vorher + nachbarwerte(bb, c, umgebung);
            }
        }
        s.rechnen();
        summe[c] += s.wert;
        summe[e] -= s.strafen * (s.dran ? malus_schach_und_nicht_dran : malus_schach_und_dran);
    }
    const int n = 32 - anzahl(belegt);
    int punkte_weiss = summe[0] + n * (2 * anzahl(bb.figuren[0][4]) - anzahl(bb.figuren[0][3]));
    int punkte_schwarz = summe[1] + n * (2 * anzahl(bb.figuren[1][4]) - anzahl(bb.figuren[1][3]));
    const bool weiss_hat_koenig = bb.figuren[0][6] != 0;
    const bool schwarz_hat_koenig = bb.figuren[1][6] != 0;
    if (!weiss_hat_koenig) punkte_weiss -= malus_schachmatt;
    if (!schwarz_hat_koenig) punkte_schwarz -= malus_schachmatt;
    if (punkte_weiss == punkte_schwarz) punkte_weiss = punkte_schwarz + 1;
    if (!weiss_hat_koenig && !schwarz_hat_koenig) punkte_weiss = punkte_schwarz = 0;
    *punkte_weiss_p = punkte_weiss;
    *punkte_schwarz_p = punkte_schwarz;
}

// The squares a piece could capture on from a on the empty board.
u64 angriff_leer(int c, int f, int a) {
    switch (f) {
        case 1:
            return tab.bauer_schlag[c][a];
        case 2:
            return tab.laeufer_leer[a];
        case 3:
            return tab.springer[a];
        case 4:
            return tab.turm_leer[a];
        case 5:
            return tab.laeufer_leer[a] | tab.turm_leer[a];
        default:
            return tab.nachbarn[a];
    }
}

}  // namespace

GLIMMERWICK_BITZAEHLEN
void GLIMMERWICK_NAME(punkte_schnell)(farbname_t farbe, const bitbrett_t& bb, int* punkte_weiss_p,
                                      int* punkte_schwarz_p) {
    punkte_rechnen(farbe, bb, nullptr, 0, punkte_weiss_p, punkte_schwarz_p);
}

GLIMMERWICK_BITZAEHLEN
void GLIMMERWICK_NAME(kinder_vorbereiten)(const bitbrett_t& bb, farbname_t farbe,
                                          kinder_wertung_t* k) {
    const int c = farbe == weiss ? 0 : 1;
    k->belegt = bb.alle[0] | bb.alle[1];
    k->eigen = bb.alle[c];
    k->nachbarn_eigen = 0;
    felder(
        bb.alle[c], JEDES(a) {
            k->nachbarwert[a] = nachbarwert(bb, c, a);
            k->nachbarn_eigen += k->nachbarwert[a];
        });
    k->nachbarn_bauern_feind = nachbarwerte(bb, 1 - c, bb.figuren[1 - c][1]);
    aufnehmen_rechnen(-farbe, bb, k);
}

GLIMMERWICK_BITZAEHLEN
void GLIMMERWICK_NAME(punkte_kind)(const kinder_wertung_t& k, farbname_t farbe,
                                   const bitbrett_t& kind, int* punkte_weiss_p,
                                   int* punkte_schwarz_p) {
    punkte_rechnen(-farbe, kind, &k, k.belegt ^ (kind.alle[0] | kind.alle[1]), punkte_weiss_p,
                   punkte_schwarz_p);
}

GLIMMERWICK_BITZAEHLEN
void GLIMMERWICK_NAME(ruhig_vorbereiten)(const bitbrett_t& bb, farbname_t farbe,
                                         const kinder_wertung_t& k, ruhig_basis_t* r) {
    const int m = farbe == weiss ? 0 : 1;  // the mover
    const int o = 1 - m;
    r->gueltig = bb.figuren[0][6] && bb.figuren[1][6];
    if (!r->gueltig) return;
    const u64 belegt = bb.alle[0] | bb.alle[1];
    const u64 koenig_zone[2] = {koenig_bereiche(bb.figuren[0][6]),
                                koenig_bereiche(bb.figuren[1][6])};
    // The enemy, to move after the move: the terms kept in k, its pawns' terms and the
    // penalties of the mover's captures; the mover, not to move: its terms but the penalties
    // of the enemy's captures, which only lower its total.
    seite_t bauern = seite_machen(bb, o, true, ~koenig_zone[o]);
    bauern.bauern();
    seite_t mover = seite_machen(bb, m, false, ~koenig_zone[m]);
    mover.strafziele = koenig_zone[o] & mover.frei & bb.alle[o];
    mover.strafbar = mover.strafziele != 0;
    mover.rechnen();
    const int n = 32 - anzahl(belegt);
    r->gegner = k.summe + bauern.wert - malus_schach_und_dran * mover.strafen +
                n * (2 * anzahl(bb.figuren[o][4]) - anzahl(bb.figuren[o][3]));
    r->eigen = mover.wert + n * (2 * anzahl(bb.figuren[m][4]) - anzahl(bb.figuren[m][3]));
    // Whatever the mover does, a pawn keeps its neighbour term and at least its advance
    // bonus away from the row before promotion; its steps, captures and the more a row short
    // of promotion depend on the squares ahead of it, beside them and around its targets.
    const u64 p = bb.figuren[o][1];
    r->bauern_ueber = bauern.wert - bauern_zusatz_fern(o, p) - nachbarwerte(bb, o, p);
    u64 vor, diag;
    if (o == 0) {
        const u64 q = p & ~zeile(0);
        vor = (q >> 8) | ((q & zeile(6)) >> 16);
        diag = ((q & ~datei(0)) >> 9) | ((q & ~datei(7)) >> 7);
    } else {
        const u64 q = p & ~zeile(7);
        vor = (q << 8) | ((q & zeile(1)) << 16);
        diag = ((q & ~datei(0)) << 7) | ((q & ~datei(7)) << 9);
    }
    u64 abh = vor | diag;
    for (u64 t = diag & bb.alle[m]; t; t &= t - 1) abh |= tab.bereich[niedrigstes(t)];
    r->bauern_abh = abh;
    // Every other piece keeps its value less its neighbours, a king also its empty and enemy
    // neighbours; by square, the pieces whose other terms depend on it.
    for (u64& d : r->abhaengig) d = 0;
    for (u64 s = bb.alle[o] & ~p; s; s &= s - 1) {
        const int q = niedrigstes(s);
        r->ueber[q] = k.wert[q] - nachbarwert(bb, o, q);
        for (u64 t = k.abh[q]; t; t &= t - 1) r->abhaengig[niedrigstes(t)] |= bit(q);
    }
    r->strafziele = mover.strafziele;
    r->gegner_zone = koenig_zone[o];
    r->koenige = anzahl(bb.figuren[o][6]);
}

GLIMMERWICK_BITZAEHLEN
void GLIMMERWICK_NAME(ruhig_stueck)(const ruhig_basis_t& r, const bitbrett_t& bb, farbname_t farbe,
                                    int a, ruhig_stueck_t* st) {
    const int m = farbe == weiss ? 0 : 1;
    const int f = std::abs(bb.code[a]);
    const u64 eigen = bb.alle[m];
    st->von = a;
    // What the mover loses on a: its piece's neighbour term (a pawn's: and its advance bonus;
    // a king's: and its empty and enemy neighbours), and what it gains there: its pieces
    // beside a lose a neighbour, a pawn a row short of promotion may find its square ahead
    // free, a king one more empty neighbour.
    int mehr = -nachbarwert(bb, m, a);
    if (f == 1) mehr -= bauer_zusatz(m, a, bb.alle[0] | bb.alle[1]);
    if (f == 6) mehr -= koenig_nicht_am_zug(bb, 1 - m, a, bb.alle[0] | bb.alle[1]);
    for (u64 s = tab.nachbarn[a] & eigen; s; s &= s - 1) {
        const int q = niedrigstes(s);
        const int fq = std::abs(bb.code[q]);
        const int mq = anzahl(tab.nachbarn[q] & eigen);
        mehr += tab.wert_nachbarn[fq][mq - 1] - tab.wert_nachbarn[fq][mq];
    }
    const u64 bauern = bb.figuren[m][1];
    const u64 vorn = m == 0 ? (bauern & zeile(1)) >> 8 : (bauern & zeile(6)) << 8;
    if (vorn & bit(a)) mehr += vorletzte_frei_mehr;
    mehr += koenig_leeres_nachbarfeld * anzahl(tab.nachbarn[a] & bb.figuren[m][6]);
    st->mehr = mehr;
    // The mover's pieces whose line through a the move opens, each with the enemy's pieces on
    // that line that cost a penalty: counted as if the target square stayed empty, which
    // only opens more.
    const u64 belegt_ohne = (bb.alle[0] | bb.alle[1]) & ~bit(a);
    st->diagonal = laeufer_reichweite(a, belegt_ohne);
    st->gerade = turm_reichweite(a, belegt_ohne);
    const u64 laeufer = (bb.figuren[m][2] | bb.figuren[m][5]) & ~bit(a);
    const u64 tuerme = (bb.figuren[m][4] | bb.figuren[m][5]) & ~bit(a);
    st->laeufer_offen = anzahl(st->diagonal & laeufer);
    st->tuerme_offen = anzahl(st->gerade & tuerme);
    st->offen = st->laeufer_offen * anzahl(st->diagonal & r.strafziele) +
                st->tuerme_offen * anzahl(st->gerade & r.strafziele);
}

GLIMMERWICK_BITZAEHLEN
int GLIMMERWICK_NAME(ruhig_zug_hoechstens)(const ruhig_basis_t& r, const ruhig_stueck_t& st,
                                           const bitbrett_t& bb, farbname_t farbe,
                                           const zug_t& zug) {
    const int m = farbe == weiss ? 0 : 1;
    const int o = 1 - m;
    const int a = st.von;
    const int b = zug.nach_y * 8 + zug.nach_x;
    const int f = std::abs(bb.code[a]);
    const bool rochade = f == 6 && std::abs(zug.nach_x - zug.von_x) == 2;
    if (!r.gueltig || rochade || (f == 1 && zug.nach_y == (m == 0 ? 0 : 7))) {
        return std::numeric_limits<int>::max();
    }
    const u64 g = bit(a) | bit(b);
    const u64 belegt_nach = (bb.alle[0] | bb.alle[1]) ^ g;
    const u64 eigen_nach = bb.alle[m] ^ g;
    // The mover's total grows at most by its piece's terms on b against those on a, and by
    // what a freed square adds to its other pieces.
    int mehr = st.mehr + tab.wert_nachbarn[f][anzahl(tab.nachbarn[b] & eigen_nach)];
    if (f == 1) mehr += bauer_zusatz(m, b, belegt_nach);
    if (f == 6) mehr += koenig_nicht_am_zug(bb, o, b, belegt_nach);
    // The enemy's total shrinks at most by what its pieces whose terms depend on a or b add
    // above their value less their neighbours (a king: above its empty and enemy
    // neighbours), by its pawns' steps, captures and 85s when they depend on a or b, and by
    // 50 for each new capture of the mover that costs it a penalty: the piece's own from b,
    // those of the mover's pieces whose line through a it opens, and, when a king moves,
    // every capture of the enemy's pieces that cost a penalty only now.
    int weniger = 0;
    const u64 getroffen = r.abhaengig[a] | r.abhaengig[b];
    for (u64 s = getroffen; s; s &= s - 1) weniger += r.ueber[niedrigstes(s)];
    for (u64 s = getroffen & bb.figuren[o][6]; s; s &= s - 1) {
        const int q = niedrigstes(s);
        int neben = 0;
        for (u64 t = tab.nachbarn[q] & eigen_nach; t; t &= t - 1) {
            const int h = niedrigstes(t);
            neben += grundwert_start[h == b ? f : std::abs(bb.code[h])];
        }
        weniger -= koenig_leeres_nachbarfeld * anzahl(tab.nachbarn[q] & ~belegt_nach) - neben / 2;
    }
    if (r.bauern_abh & g) weniger += r.bauern_ueber;
    u64 ziele = r.strafziele;
    int neu = st.offen;
    if (f == 6) {
        ziele = r.gegner_zone & ~koenig_bereiche(bb.figuren[m][6] ^ g) & bb.alle[o];
        neu = st.laeufer_offen * anzahl(st.diagonal & ziele) +
              st.tuerme_offen * anzahl(st.gerade & ziele);
        const u64 laeufer = bb.figuren[m][2] | bb.figuren[m][5];
        const u64 tuerme = bb.figuren[m][4] | bb.figuren[m][5];
        for (u64 z = ziele & ~r.strafziele; z; z &= z - 1) {
            const int t = niedrigstes(z);
            neu += anzahl(laeufer_reichweite(t, belegt_nach) & laeufer) +
                   anzahl(turm_reichweite(t, belegt_nach) & tuerme) +
                   anzahl(tab.springer[t] & bb.figuren[m][3]) +
                   anzahl(tab.nachbarn[t] & (bb.figuren[m][6] ^ g)) +
                   anzahl(tab.bauer_schlag[o][t] & bb.figuren[m][1]);
        }
    }
    if (ziele) {
        u64 reich = f == 3   ? tab.springer[b]
                    : f == 1 ? tab.bauer_schlag[m][b]
                    : f == 6 ? tab.nachbarn[b]
                             : 0;
        if (f == 2 || f == 5) reich |= laeufer_reichweite(b, belegt_nach);
        if (f == 4 || f == 5) reich |= turm_reichweite(b, belegt_nach);
        neu += anzahl(reich & ziele);
    }
    weniger += malus_schach_und_dran * neu * r.koenige;
    // One more for the totals made unequal.
    return r.eigen + mehr - (r.gegner - weniger) + 1;
}

GLIMMERWICK_BITZAEHLEN
int GLIMMERWICK_NAME(ruhig_hoechstens)(const bitbrett_t& bb, farbname_t farbe) {
    const int m = farbe == weiss ? 0 : 1;
    const int o = 1 - m;
    const u64 belegt = bb.alle[0] | bb.alle[1];
    const int n = 32 - anzahl(belegt);
    // The mover, not to move after its move: at most the base values, each pawn's bonus as
    // now (with the way ahead free a row short of promotion), what one step can add to it
    // (schritt_mehr_hoechstens, or umwandlung_mehr by a promotion), a king's eight empty
    // neighbours, and the count term, which a quiet move keeps.
    int hoch = 0;
    for (int f = 1; f <= 6; f++) hoch += grundwert_start[f] * anzahl(bb.figuren[m][f]);
    const u64 bauern = bb.figuren[m][1];
    const u64 vorletzte = zeile(m == 0 ? 1 : 6);
    hoch += bauern_zusatz_fern(m, bauern & ~vorletzte) +
            bauer_vorletzte_frei * anzahl(bauern & vorletzte);
    if (bauern) hoch += (bauern & vorletzte) ? umwandlung_mehr : schritt_mehr_hoechstens;
    hoch += 8 * koenig_leeres_nachbarfeld * anzahl(bb.figuren[m][6]);
    hoch += n * (2 * anzahl(bb.figuren[m][4]) - anzahl(bb.figuren[m][3]));
    // The enemy, to move: at least its neighbour terms (a quiet move of the mover changes no
    // enemy neighbour), its pawns' bonus (bauer_vorletzte a row short of promotion), the
    // count term, its kings less half the mover's pieces beside them with one more queen
    // arriving, and 50 for each capture of the mover's that could cost a penalty, one more
    // piece of up to nine targets counted for the moved one.
    int tief = 0;
    for (u64 p = bb.alle[o]; p; p &= p - 1) tief += nachbarwert(bb, o, niedrigstes(p));
    const u64 feind_bauern = bb.figuren[o][1];
    const u64 feind_vorletzte = zeile(o == 0 ? 1 : 6);
    tief += bauern_zusatz_fern(o, feind_bauern & ~feind_vorletzte) +
            bauer_vorletzte * anzahl(feind_bauern & feind_vorletzte);
    tief += n * (2 * anzahl(bb.figuren[o][4]) - anzahl(bb.figuren[o][3]));
    const u64 koenige = bb.figuren[o][6];
    if (!koenige)
        return std::numeric_limits<int>::max();  // the enemy's missing king: no bound worth having
    for (u64 k = koenige; k; k &= k - 1) {
        int neben = grundwert_start[dame_code];
        for (u64 s = tab.nachbarn[niedrigstes(k)] & bb.alle[m]; s; s &= s - 1) {
            neben += grundwert_start[std::abs(bb.code[niedrigstes(s)])];
        }
        tief -= neben / 2 + 1;
    }
    const u64 ziele = koenig_bereiche(koenige) & bb.alle[o];
    int schlaege = 9;
    for (u64 p = bb.alle[m]; p; p &= p - 1) {
        const int a = niedrigstes(p);
        schlaege += anzahl(angriff_leer(m, std::abs(bb.code[a]), a) & ziele);
    }
    tief -= malus_schach_und_dran * schlaege * anzahl(koenige);
    // One more for the totals made unequal.
    return hoch - tief + 1;
}
