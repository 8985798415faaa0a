// SPDX-License-Identifier: GPL-3.0-or-later
#include "movegen.h"

#include "board.h"

namespace {

// Appends targets to the two lists of one piece.
struct ziele {
    const brett_t& b;
    int k;  // the mover's colour
    // Buffers owned by the caller. nz and ns are the next free places in them; the end marks are
    // written by erlaubte_zuege once the piece is done.
    int* zug;
    int* schlag;
    int nz = 0;
    int ns = 0;

    int code(int x, int y) const { return b[feld(x, y)]; }
    // An empty square gives 0 and so is no enemy. Coordinates are not checked here, which leaves
    // that to the callers.
    bool feind(int x, int y) const { return code(x, y) * k < 0; }

    // A single-step target: quiet when empty, a capture when it holds an enemy.
    void schritt(int x, int y) {
        // Callers may pass coordinates off the board; the knight's jumps rely on this test.
        if (!auf_brett(x, y)) return;
        if (code(x, y) == 0) {
            zug[nz++] = feld(x, y);
        } else if (feind(x, y)) {
            schlag[ns++] = feld(x, y);
        }
    }

    // A ray: empty squares are quiet targets; the first occupied square ends it.
    void strahl(int x, int y, int dx, int dy) {
        // The step comes before the first test, so the piece's own square does not block its ray.
        for (x += dx, y += dy; auf_brett(x, y); x += dx, y += dy) {
            if (code(x, y) == 0) {
                zug[nz++] = feld(x, y);
                continue;
            }
            if (feind(x, y)) schlag[ns++] = feld(x, y);
            return;
        }
    }

    void laeufer(int x, int y) {
        for (int d = 0; d < 4; d++) strahl(x, y, strahl_dx[d], strahl_dy[d]);
    }

    void turm(int x, int y) {
        for (int d = 4; d < 8; d++) strahl(x, y, strahl_dx[d], strahl_dy[d]);
    }

    // dir is -1 for white (towards row 0), +1 for black.
    void bauer(int x, int y, int dir, int grundreihe, int letzte_reihe) {
        // On the last row the square ahead would lie outside the board array, so the pawn gets no
        // targets.
        if (y == letzte_reihe) return;
        if (code(x, y + dir) == 0) {
            zug[nz++] = feld(x, y + dir);
            // Nested in the test of the first square, so a double step never jumps over a piece.
            if (y == grundreihe && code(x, y + 2 * dir) == 0) zug[nz++] = feld(x, y + 2 * dir);
        }
        // The column test must come first: feld(8, 3) is 32, which is column 0 of row 4.
        if (x < 7 && feind(x + 1, y + dir)) schlag[ns++] = feld(x + 1, y + dir);
        if (x > 0 && feind(x - 1, y + dir)) schlag[ns++] = feld(x - 1, y + dir);
    }

    void koenig(int x, int y) {
        const int a = feld(x, y);
        for (const int* s = umgebung_liste[a].data(); *s != -1; s++) {
            schritt(x_koordinate[*s], y_koordinate[*s]);
        }
        // Castling is listed as a quiet king move of two columns. It depends only on where king
        // and rook stand and on the squares between them, not on earlier moves.
        const int reihe = k > 0 ? 7 : 0;
        if (x != 4 || y != reihe) return;
        if (code(5, y) == 0 && code(6, y) == 0 && code(7, y) == 4 * k) zug[nz++] = feld(6, y);
        // The rook passes over column 1, so that square must be empty too, though the king does
        // not touch it.
        if (code(3, y) == 0 && code(2, y) == 0 && code(1, y) == 0 && code(0, y) == 4 * k) {
            zug[nz++] = feld(2, y);
        }
    }
};

}  // namespace

// Dispatches on the piece's magnitude; its sign gives the colour. An empty square reaches the
// default case and yields two empty lists. Whether a move exposes the mover's king is not looked
// at here.
void erlaubte_zuege(int x, int y, const brett_t* brett_p, feldliste_t* zug, feldliste_t* schlag) {
    const int p = (*brett_p)[feld(x, y)];
    ziele z{*brett_p, p > 0 ? 1 : -1, zug->data(), schlag->data()};
    switch (p < 0 ? -p : p) {
        case 1:
            if (p > 0) {
                z.bauer(x, y, -1, 6, 0);
            } else {
                z.bauer(x, y, +1, 1, 7);
            }
            break;
        case 2:
            z.laeufer(x, y);
            break;
        case 3:
            for (int i = 0; i < 8; i++) z.schritt(x + springer_dx[i], y + springer_dy[i]);
            break;
        case 4:
            z.turm(x, y);
            break;
        case 5:
            z.laeufer(x, y);
            z.turm(x, y);
            break;
        case 6:
            z.koenig(x, y);
            break;
        default:
            break;
    }
    (*zug)[z.nz] = -1;
    (*schlag)[z.ns] = -1;
}

// Generates the piece's targets afresh and searches both lists, so it agrees with erlaubte_zuege
// by construction. It does not ask whose turn it is.
int legal(int vonx, int vony, int nachx, int nachy, const brett_t* brett_p) {
    feldliste_t refz, refs;
    erlaubte_zuege(vonx, vony, brett_p, &refz, &refs);
    const int ziel = nachy * 8 + nachx;
    for (int i = 0; refz[i] != -1; i++) {
        if (refz[i] == ziel) return 1;
    }
    for (int i = 0; refs[i] != -1; i++) {
        if (refs[i] == ziel) return 1;
    }
    return 0;
}

// The line must already have its end entry, since the search for it has no other limit. The new
// move overwrites that entry and a new one follows.
void zug_anhaengen(zug_t* zugliste, const zug_t* zug) {
    int i = 0;
    while (zugliste[i].von_x != -1) i++;
    zugliste[i] = *zug;
    zugliste[i + 1].von_x = -1;
}

void linie_kopieren(zug_t* nach, const zug_t* von) {
    for (int i = 0; i < linie_laenge; i++) {
        // Copied before the test, so the end entry reaches the target too.
        nach[i] = von[i];
        if (von[i].von_x == -1) return;
    }
}

int zuege_erzeugen(const brett_t* brett_p, farbname_t seite, zugliste_t* zuege) {
    feldliste_t refz, refs;
    int n = 0;
    for (int a = 0; a < 64; a++) {
        // A product of 0 is an empty square, a negative one an enemy piece.
        if ((*brett_p)[a] * seite <= 0) continue;
        const int x = x_koordinate[a], y = y_koordinate[a];
        erlaubte_zuege(x, y, brett_p, &refz, &refs);
        for (int i = 0; refz[i] != -1; i++)
            (*zuege)[n++] = {x, y, x_koordinate[refz[i]], y_koordinate[refz[i]]};
        for (int i = 0; refs[i] != -1; i++)
            (*zuege)[n++] = {x, y, x_koordinate[refs[i]], y_koordinate[refs[i]]};
    }
    (*zuege)[n].von_x = -1;
    return n;
}
