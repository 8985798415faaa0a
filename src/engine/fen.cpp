// SPDX-License-Identifier: GPL-3.0-or-later
#include "fen.h"

#include "board.h"
#include "text_buffer.h"

namespace {

using schreiber = text_schreiber<std::tuple_size_v<fen_text_t>>;

// Writes the rows from y = 0 down, collecting empty squares into one digit: rooks on x 0 and 7
// with a king on x 4 give R3K2R for white.
void platzierung(const brett_t& b, schreiber* s) {
    static constexpr char buchstaben[] = " pbnrqk";
    for (int y = 0; y < 8; y++) {
        int leer_lauf = 0;
        for (int x = 0; x < 8; x++) {
            const int p = b[feld(x, y)];
            if (p == 0) {
                leer_lauf++;
                continue;
            }
            if (leer_lauf) s->zeichen(static_cast<char>('0' + leer_lauf));
            leer_lauf = 0;
            const char c = buchstaben[p < 0 ? -p : p];
            s->zeichen(p > 0 ? static_cast<char>(c - 'a' + 'A') : c);
        }
        // A run that reaches the edge has no piece after it to trigger its digit, so it is written
        // here; an empty row gives 8.
        if (leer_lauf) s->zeichen(static_cast<char>('0' + leer_lauf));
        if (y < 7) s->zeichen('/');
    }
}

}  // namespace

void fen_platzierung(const brett_t* brett_p, fen_text_t* text) {
    schreiber s{text};
    platzierung(*brett_p, &s);
}

void fen_zeile(const brett_t* brett_p, farbname_t seite, fen_text_t* text) {
    const brett_t& b = *brett_p;
    schreiber s{text};
    platzierung(b, &s);
    s.zeichen(' ');
    s.zeichen(seite == weiss ? 'w' : 'b');
    s.zeichen(' ');
    // Remembers the length so that the dash below is written just when neither side added a
    // castling letter.
    const int vorher = s.n;
    // White's rights first, the king's side before the queen's.
    for (const int k : {1, -1}) {
        const int reihe = k > 0 ? 7 : 0;
        // Without the king on its start square neither rook matters, so the colour is skipped.
        if (b[feld(4, reihe)] != 6 * k) continue;
        if (b[feld(7, reihe)] == 4 * k) s.zeichen(k > 0 ? 'K' : 'k');
        if (b[feld(0, reihe)] == 4 * k) s.zeichen(k > 0 ? 'Q' : 'q');
    }
    if (s.n == vorher) s.zeichen('-');
    s.zeichen(" - 0 1");
}
