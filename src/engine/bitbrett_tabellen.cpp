// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the bit-set layer, made at compile time; the sliding tables are checked
// against walks along the rays for every occupancy, so a wrong entry stops the build.
#include "bitbrett_tabellen.h"

#include <initializer_list>

namespace bitbrett_intern {

namespace {

constexpr tabellen_t tabellen_bauen() {
    tabellen_t t{};
    for (int a = 0; a < 64; a++) {
        const int x = a % 8, y = a / 8;
        // Counts the entries of the list being filled; at most eight targets and the closing -1
        // fit its nine places.
        int n = 0;
        for (int i = 0; i < 8; i++) {
            const int nx = x + nachbar_dx[i], ny = y + nachbar_dy[i];
            if (!auf_brett(nx, ny)) continue;
            t.nachbarn[a] |= bit(ny * 8 + nx);
            t.koenig_ziele[a][n++] = ny * 8 + nx;
        }
        t.bereich[a] = t.nachbarn[a] | bit(a);
        t.koenig_ziele[a][n] = -1;
        n = 0;
        for (int i = 0; i < 8; i++) {
            const int sx = x + springer_dx[i], sy = y + springer_dy[i];
            if (!auf_brett(sx, sy)) continue;
            const int z = sy * 8 + sx;
            t.springer[a] |= bit(z);
            t.springer_ziele[a][n++] = z;
        }
        t.springer_ziele[a][n] = -1;
        for (int d = 0; d < 8; d++) {
            for (int sx = x + strahl_dx[d], sy = y + strahl_dy[d]; auf_brett(sx, sy);
                 sx += strahl_dx[d], sy += strahl_dy[d]) {
                t.strahl[d][a] |= bit(sy * 8 + sx);
            }
        }
        // White captures towards row 0: from 52 these are 45 and 43. The row tests leave the last
        // row without captures, the file tests prevent wrapping.
        if (y > 0 && x < 7) t.bauer_schlag[0][a] |= bit(a - 7);
        if (y > 0 && x > 0) t.bauer_schlag[0][a] |= bit(a - 9);
        if (y < 7 && x < 7) t.bauer_schlag[1][a] |= bit(a + 9);
        if (y < 7 && x > 0) t.bauer_schlag[1][a] |= bit(a + 7);
    }
    for (int a = 0; a < 64; a++) {
        for (int d = 0; d < 4; d++) t.laeufer_leer[a] |= t.strahl[d][a];
        for (int d = 4; d < 8; d++) t.turm_leer[a] |= t.strahl[d][a];
    }
    // One step changes the index by dy * 8 + dx: down and left is +7, so rising, up and right is
    // -7, so falling.
    for (int d = 0; d < 8; d++) t.aufsteigend[d] = strahl_dy[d] * 8 + strahl_dx[d] > 0;
    for (int f = 0; f < 7; f++) {
        // Multiplied before dividing, to lose less to rounding: a base value of 100 with 3
        // neighbours gives 1300 / 16 = 81.
        for (int m = 0; m <= 8; m++) t.wert_nachbarn[f][m] = grundwert_start[f] * (16 - m) / 16;
    }
    return t;
}

// The reach along the rays d0 and d1 by walking them.
constexpr u64 gehen(int a, int d0, int d1, u64 belegt) {
    // The walk starts one step away, so a itself is not in the result, and it stops only after
    // adding the occupied square.
    u64 r = 0;
    for (int d : {d0, d1}) {
        for (int sx = a % 8 + strahl_dx[d], sy = a / 8 + strahl_dy[d]; auf_brett(sx, sy);
             sx += strahl_dx[d], sy += strahl_dy[d]) {
            r |= bit(sy * 8 + sx);
            if (belegt & bit(sy * 8 + sx)) break;
        }
    }
    return r;
}

constexpr gleiter_t gleiter_bauen(const tabellen_t& t) {
    gleiter_t g{};
    // Rows 0 to 7 belong to the rank table by file, 8 to 15 to the file table by row.
    bool gesetzt[16][64]{};  // entries of the rank and the file tables made
    for (int a = 0; a < 64; a++) {
        g.diagonale[0][a] = t.strahl[0][a] | t.strahl[3][a];
        g.diagonale[1][a] = t.strahl[1][a] | t.strahl[2][a];
    }
    // Every occupancy of the line and of the square itself.
    for (int a = 0; a < 64; a++) {
        const int x = a % 8, y = a / 8;
        const u64 linien[4] = {t.strahl[5][a] | t.strahl[7][a], t.strahl[4][a] | t.strahl[6][a],
                               g.diagonale[0][a], g.diagonale[1][a]};
        const int strahlen[4][2] = {{5, 7}, {4, 6}, {0, 3}, {1, 2}};
        // The rank must come first: the diagonal check reads g.reihe for the same file, which
        // squares 0 to 7 fill completely at l == 0.
        for (int l = 0; l < 4; l++) {
            u64 felder[8]{};
            int n = 0;
            // m & (~m + 1) isolates the lowest set bit. A line with its own square has at most
            // eight squares, so there are at most 256 occupancies.
            for (u64 m = linien[l] | bit(a); m; m &= m - 1) felder[n++] = m & (~m + 1);
            for (int k = 0; k < (1 << n); k++) {
                u64 belegt = 0;
                for (int i = 0; i < n; i++) {
                    if (k >> i & 1) belegt |= felder[i];
                }
                const u64 r = gehen(a, strahlen[l][0], strahlen[l][1], belegt);
                if (l == 0) {
                    // The edge squares are not in the index, as a ray ends there anyway, so
                    // several occupancies share an entry: the first stores it and the others must
                    // match. From file 0 with a piece on file 5 the index is 16 and the entry
                    // 0x3E.
                    const int i = reihe_index(a, belegt);
                    const u64 dateien = r >> (y * 8);
                    if (y == 0 && !gesetzt[x][i]) {
                        g.reihe[x][i] = static_cast<std::uint8_t>(dateien);
                        gesetzt[x][i] = true;
                    } else if (g.reihe[x][i] != dateien) {
                        // A throw reached during constant evaluation is a compile error, which is
                        // how a mismatch stops the build.
                        throw "rank table";
                    }
                } else if (l == 1) {
                    const int i = datei_index(a, belegt);
                    // Shifting by x brings the file onto file 0, so squares with x == 0 fill the
                    // table and the other files only compare with it.
                    const u64 erste = r >> x;
                    if (x == 0 && !gesetzt[8 + y][i]) {
                        g.datei[y][i] = erste;
                        gesetzt[8 + y][i] = true;
                    } else if (g.datei[y][i] != erste) {
                        throw "file table";
                    }
                } else if (((g.reihe[x][diagonal_index(linien[l], belegt)] * datei_a) &
                            linien[l]) != r) {
                    throw "diagonal table";
                }
            }
        }
    }
    return g;
}

// Whether the neighbours, the blast areas and the king's steps of t are those of the board's
// table (umgebung), square by square and in the same order.
constexpr bool wie_umgebung(const tabellen_t& t) {
    for (int a = 0; a < 64; a++) {
        umgebung_t nachbarn{}, bereich{};
        umgebung(a % 8, a / 8, 0, &nachbarn);
        umgebung(a % 8, a / 8, 1, &bereich);
        u64 n = 0, b = 0;
        int i = 0;
        for (; nachbarn[i] != -1; i++) {
            // The order counts as well as the set, since the king's moves are generated from this
            // list.
            if (t.koenig_ziele[a][i] != nachbarn[i]) return false;
            n |= bit(nachbarn[i]);
        }
        // Both lists must end at the same place, or koenig_ziele would hold extra steps.
        if (t.koenig_ziele[a][i] != -1) return false;
        for (i = 0; bereich[i] != -1; i++) b |= bit(bereich[i]);
        if (n != t.nachbarn[a] || b != t.bereich[a]) return false;
    }
    return true;
}

}  // namespace

// The extern declaration in the header gives this constant external linkage, so other sources can
// use it. It must stand before gleiter, which is built from it.
constexpr tabellen_t tab = tabellen_bauen();
constexpr gleiter_t gleiter = gleiter_bauen(tab);
static_assert(wie_umgebung(tab), "the bit-set neighbours must be the board's");

}  // namespace bitbrett_intern
