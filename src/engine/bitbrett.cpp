// SPDX-License-Identifier: GPL-3.0-or-later
// The position as bit sets: made from the board, moves applied, moves generated in the
// order of zuege_erzeugen.
#include "bitbrett.h"

#include "bitbrett_tabellen.h"

using namespace bitbrett_intern;

namespace {

// Keeps a position in three views that must agree: a code per square, a set per colour and kind,
// and a set per colour. The sets are first filled from a board and then changed move by move, each
// change updating all three views. Generating, counting and testing moves only read them and apply
// the same rules, so a rule changed in one of these needs the same change in the other two.
// Setting a square only adds bits, so it has to be empty beforehand.
IMMER_INLINE void setzen(bitbrett_t* bb, int a, int code) {
    bb->code[a] = static_cast<std::int8_t>(code);
    if (code == 0) return;
    const int c = code > 0 ? 0 : 1;
    bb->figuren[c][code > 0 ? code : -code] |= bit(a);
    bb->alle[c] |= bit(a);
}

// The code tells which two sets hold the piece, so it is read first and zeroed last. An empty
// square is left as it is.
IMMER_INLINE void leeren(bitbrett_t* bb, int a) {
    const int code = bb->code[a];
    if (code == 0) return;
    const int c = code > 0 ? 0 : 1;
    bb->figuren[c][code > 0 ? code : -code] &= ~bit(a);
    bb->alle[c] &= ~bit(a);
    bb->code[a] = 0;
}

// A ray's squares from a up to and including its first occupied one, and that square (-1
// when the ray runs free to the edge).
IMMER_INLINE u64 strahl_bis(int d, int a, u64 belegt, int* erstes) {
    const u64 r = tab.strahl[d][a];
    const u64 b = r & belegt;
    if (!b) {
        *erstes = -1;
        return r;
    }
    // The nearest blocker has the lowest index on a rising ray and the highest on a falling one.
    // From 56 towards 0 with blockers on 40 and 16, e is 40; removing the ray that starts at 40
    // leaves 48 and 40.
    const int e = tab.aufsteigend[d] ? niedrigstes(b) : 63 - std::countl_zero(b);
    *erstes = e;
    return r & ~tab.strahl[d][e];
}

IMMER_INLINE void zug_setzen(zug_t* z, int x, int y, int ziel) {
    *z = {x, y, ziel & 7, ziel >> 3};
}

}  // namespace

void bitbrett_aus(const brett_t* brett_p, bitbrett_t* bb) {
    *bb = bitbrett_t{};
    // Relies on the sets having just been zeroed, as setzen never removes old bits.
    for (int a = 0; a < 64; a++) setzen(bb, a, (*brett_p)[a]);
}

void bitbrett_anwenden(bitbrett_t* bb, const zug_t* zug_p) {
    const int o = zug_p->von_y * 8 + zug_p->von_x;
    const int t = zug_p->nach_y * 8 + zug_p->nach_x;
    if (bb->code[t] != 0) {
        // A capture: the capturing piece and the blast area of the target go.
        const u64 weg = tab.bereich[t] | bit(o);
        // The codes go first, while alle still tells which squares are occupied; the loop below
        // wipes those bits. Both colours lose their pieces, whatever their kind.
        for (u64 s = weg & (bb->alle[0] | bb->alle[1]); s; s &= s - 1) bb->code[niedrigstes(s)] = 0;
        for (int c = 0; c < 2; c++) {
            bb->alle[c] &= ~weg;
            for (int f = 1; f <= 6; f++) bb->figuren[c][f] &= ~weg;
        }
        return;
    }
    // A quiet move: the piece leaves its square for the empty target, a pawn on the last
    // row as a queen.
    const int p = bb->code[o];
    if (p == 0) return;  // nothing moves
    const int c = p > 0 ? 0 : 1;
    const int f = p > 0 ? p : -p;
    const bool umwandlung = f == 1 && zug_p->nach_y == (c == 0 ? 0 : 7);
    bb->figuren[c][f] &= ~bit(o);
    bb->figuren[c][umwandlung ? 5 : f] |= bit(t);
    // The start is set and the target empty here, so one exclusive or moves the bit.
    bb->alle[c] ^= bit(o) | bit(t);
    bb->code[o] = 0;
    bb->code[t] = static_cast<std::int8_t>(umwandlung ? (c == 0 ? 5 : -5) : p);
    const int sprung = zug_p->nach_x - zug_p->von_x;
    if ((p == 6 || p == -6) && (sprung == 2 || sprung == -2)) {
        // Castling: the code beside the king's target jumps over it, whatever it is.
        const int von = sprung == 2 ? t + 1 : t - 2;
        const int nach = sprung == 2 ? t - 1 : t + 1;
        const int turm = bb->code[von];
        // White's king going from 60 to 62 gives von 63 and nach 61; going to 58 gives von 56 and
        // nach 59. nach is emptied before setzen, which would otherwise leave the bits of a piece
        // standing there.
        leeren(bb, nach);
        setzen(bb, nach, turm);
        leeren(bb, von);
    }
}

// Walks the own pieces from square 0 upwards and writes straight into zuege. The array needs room
// for one entry more than the returned count, for the closing von_x of -1.
int zuege_erzeugen_schnell(const bitbrett_t& bb, farbname_t farbe, zug_t* zuege) {
    const int c = farbe == weiss ? 0 : 1;
    const u64 belegt = bb.alle[0] | bb.alle[1];
    const u64 feind = bb.alle[1 - c];
    zug_t* z = zuege;
    for (u64 p = bb.alle[c]; p; p &= p - 1) {
        const int a = niedrigstes(p);
        const int x = a & 7, y = a >> 3;
        const int code = bb.code[a];
        const int f = code > 0 ? code : -code;
        // Each piece's quiet moves come first, then its captures: these are kept aside.
        int schlag[8];
        // Eight slots suffice: a queen meets at most one blocker on each of eight rays, and a king
        // or knight has at most eight targets.
        int ns = 0;
        if (f == 1) {
            const int dir = c == 0 ? -8 : +8;
            // From the last row a + dir would leave the board and make bit shift by a number
            // outside 0 to 63.
            if (y != (c == 0 ? 0 : 7)) {
                if (!(belegt & bit(a + dir))) {
                    zug_setzen(z++, x, y, a + dir);
                    // Nested in the single step, so both squares must be empty: from 52 a white
                    // pawn passes 44 to reach 36.
                    if (y == (c == 0 ? 6 : 1) && !(belegt & bit(a + 2 * dir)))
                        zug_setzen(z++, x, y, a + 2 * dir);
                }
                // The column test stops a capture from wrapping round the edge: 55 - 8 + 1 is 48,
                // on the opposite side.
                if (x < 7 && (feind & bit(a + dir + 1))) schlag[ns++] = a + dir + 1;
                if (x > 0 && (feind & bit(a + dir - 1))) schlag[ns++] = a + dir - 1;
            }
        } else if (f == 3 || f == 6) {
            const int* ziele = f == 3 ? tab.springer_ziele[a] : tab.koenig_ziele[a];
            for (; *ziele != -1; ziele++) {
                const u64 m = bit(*ziele);
                if (!(belegt & m)) {
                    zug_setzen(z++, x, y, *ziele);
                } else if (feind & m) {
                    schlag[ns++] = *ziele;
                }
            }
            if (f == 6 && a == koenig_start(c)) {
                if (rochade_frei(bb, c, false)) zug_setzen(z++, x, y, a + 2);
                if (rochade_frei(bb, c, true)) zug_setzen(z++, x, y, a - 2);
            }
        } else if (f >= 2 && f <= 5) {
            const int d0 = f == 4 ? 4 : 0;
            const int d1 = f == 2 ? 4 : 8;
            for (int d = d0; d < d1; d++) {
                int erstes;
                // strahl_bis includes the blocker, so it is masked out here; erstes still holds it
                // for the capture test.
                u64 ruhig = strahl_bis(d, a, belegt, &erstes) & ~belegt;
                // Outwards from the piece: up the indices or down them.
                if (tab.aufsteigend[d]) {
                    for (; ruhig; ruhig &= ruhig - 1) zug_setzen(z++, x, y, niedrigstes(ruhig));
                } else {
                    for (; ruhig; ruhig &= ~(u64{1} << (63 - std::countl_zero(ruhig)))) {
                        zug_setzen(z++, x, y, 63 - std::countl_zero(ruhig));
                    }
                }
                if (erstes >= 0 && (feind & bit(erstes))) schlag[ns++] = erstes;
            }
        }
        for (int i = 0; i < ns; i++) zug_setzen(z++, x, y, schlag[i]);
    }
    z->von_x = -1;
    return static_cast<int>(z - zuege);
}

// Counts whole sets of targets instead of writing moves, so order plays no part.
GLIMMERWICK_BITZAEHLEN
int zuege_zaehlen_schnell(const bitbrett_t& bb, farbname_t farbe) {
    const int c = farbe == weiss ? 0 : 1;
    const u64 leer = ~(bb.alle[0] | bb.alle[1]);
    const u64 eigen = bb.alle[c];
    const u64 feind = bb.alle[1 - c];
    // The pawns all at once, as the evaluation counts them: none moves from its last row.
    const u64 p = bb.figuren[c][1];
    int n;
    if (c == 0) {
        const u64 q = p & ~zeile(0);
        const u64 schritt = (q >> 8) & leer;
        // A single step landing on row 5 began on row 6, so shifting it once more finds the double
        // steps, as in 52, 44, 36. Dropping column 0 before the shift by 9 and column 7 before the
        // shift by 7 keeps captures from wrapping round the edge.
        n = anzahl(schritt) + anzahl(((schritt & zeile(5)) >> 8) & leer) +
            anzahl(((q & ~datei(0)) >> 9) & feind) + anzahl(((q & ~datei(7)) >> 7) & feind);
    } else {
        const u64 q = p & ~zeile(7);
        const u64 schritt = (q << 8) & leer;
        n = anzahl(schritt) + anzahl(((schritt & zeile(2)) << 8) & leer) +
            anzahl(((q & ~datei(0)) << 7) & feind) + anzahl(((q & ~datei(7)) << 9) & feind);
    }
    // Every other piece reaches its targets up to and including the first occupied square of
    // each ray; the own ones are no targets.
    const u64 belegt = ~leer;
    // Queens are in this loop and the next; their diagonal and straight targets never overlap, so
    // no move is counted twice.
    for (u64 m = bb.figuren[c][2] | bb.figuren[c][5]; m; m &= m - 1)
        n += anzahl(laeufer_reichweite(niedrigstes(m), belegt) & ~eigen);
    for (u64 m = bb.figuren[c][4] | bb.figuren[c][5]; m; m &= m - 1)
        n += anzahl(turm_reichweite(niedrigstes(m), belegt) & ~eigen);
    for (u64 m = bb.figuren[c][3]; m; m &= m - 1)
        n += anzahl(tab.springer[niedrigstes(m)] & ~eigen);
    for (u64 m = bb.figuren[c][6]; m; m &= m - 1) {
        const int a = niedrigstes(m);
        n += anzahl(tab.nachbarn[a] & ~eigen);
        // Each castling that is open adds one, the bool converting to 0 or 1.
        if (a == koenig_start(c)) n += rochade_frei(bb, c, false) + rochade_frei(bb, c, true);
    }
    return n;
}

// Decides from the two squares alone. The range test comes first because the shifts and table
// lookups below need indices from 0 to 63.
bool zug_erzeugt_schnell(const bitbrett_t& bb, farbname_t farbe, const zug_t& zug) {
    if (zug.von_x < 0 || zug.von_x > 7 || zug.von_y < 0 || zug.von_y > 7 || zug.nach_x < 0 ||
        zug.nach_x > 7 || zug.nach_y < 0 || zug.nach_y > 7) {
        return false;
    }
    const int c = farbe == weiss ? 0 : 1;
    const int a = zug.von_y * 8 + zug.von_x;
    const int t = zug.nach_y * 8 + zug.nach_x;
    // This also rejects a move onto its own square. From here on an occupied target holds an
    // enemy, so the reach tests, which include the first blocker, need not ask whose it is.
    if (!(bb.alle[c] & bit(a)) || (bb.alle[c] & bit(t))) return false;
    const u64 belegt = bb.alle[0] | bb.alle[1];
    const u64 ziel = bit(t);
    const int code = bb.code[a];
    switch (code > 0 ? code : -code) {
        case 1: {
            const int dir = c == 0 ? -8 : +8;
            if (zug.von_y == (c == 0 ? 0 : 7)) return false;
            if (belegt & ziel) return (tab.bauer_schlag[c][a] & ziel) != 0;
            if (t == a + dir) return true;
            // The target is already known to be empty, so only the square passed over is left to
            // test.
            return t == a + 2 * dir && zug.von_y == (c == 0 ? 6 : 1) && !(belegt & bit(a + dir));
        }
        case 2:
            return (laeufer_reichweite(a, belegt) & ziel) != 0;
        case 3:
            return (tab.springer[a] & ziel) != 0;
        case 4:
            return (turm_reichweite(a, belegt) & ziel) != 0;
        case 5:
            return ((laeufer_reichweite(a, belegt) | turm_reichweite(a, belegt)) & ziel) != 0;
        default: {
            if (tab.nachbarn[a] & ziel) return true;
            if (a != koenig_start(c)) return false;
            // Two columns away is no neighbour, so only castling can get there; rochade_frei also
            // makes sure that the target is empty.
            if (t == a + 2) return rochade_frei(bb, c, false);
            if (t == a - 2) return rochade_frei(bb, c, true);
            return false;
        }
    }
}
