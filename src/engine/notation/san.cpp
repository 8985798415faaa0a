// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/notation/san.h"

#include <cstdlib>

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/check.h"
#include "engine/movegen.h"
#include "engine/notation/letters.h"
#include "engine/text_buffer.h"

namespace {

// A king's step of two columns is castling: the move generator makes no other.
bool ist_rochade(const zug_t& z, int code) {
    return std::abs(code) == koenig_code && std::abs(z.nach_x - z.von_x) == 2;
}

// A pawn's quiet step onto the last row turns it into a queen.
bool ist_umwandlung(const zug_t& z, const brett_t& b) {
    const int code = b[feld(z.von_x, z.von_y)];
    // A pawn that captures on the last row is no promotion here, so its SAN carries no "=Q".
    if (b[feld(z.nach_x, z.nach_y)] != 0) return false;
    return (code == 1 && z.nach_y == 0) || (code == -1 && z.nach_y == 7);
}

// Which of the origin's file and rank a move needs so that no other piece of the same kind
// and colour that reaches the same target could be meant.
void unterscheidung(const zug_t& z, farbname_t farbe, const brett_t& b, bool* linie, bool* reihe) {
    const int code = b[feld(z.von_x, z.von_y)];
    zugliste_t zuege;
    const int n = zuege_erzeugen(&b, farbe, &zuege);
    bool andere = false, gleiche_linie = false, gleiche_reihe = false;
    for (int i = 0; i < n; i++) {
        const zug_t& a = zuege[i];
        if (a.nach_x != z.nach_x || a.nach_y != z.nach_y) continue;
        if (a.von_x == z.von_x && a.von_y == z.von_y) continue;
        // Only a piece with the same code, thus the same kind and colour, can be confused with the
        // mover.
        if (b[feld(a.von_x, a.von_y)] != code) continue;
        andere = true;
        gleiche_linie = gleiche_linie || a.von_x == z.von_x;
        gleiche_reihe = gleiche_reihe || a.von_y == z.von_y;
    }
    *linie = andere && (!gleiche_linie || gleiche_reihe);
    *reihe = andere && gleiche_linie;
}

// What a SAN says about its move, before it is looked for among the moves.
struct san_teile {
    bool rochade = false;
    int rochade_x = 0;     // the king's target column when castling
    int art = bauer_code;  // piece magnitude
    int von_x = -1;        // origin file and row when given, else -1
    int von_y = -1;
    bool schlag = false;
    int nach_x = 0, nach_y = 0;
    char umwandlung = 0;  // the piece letter after "=", 0 when none
};

int art_von(char c) {
    // Starts at 2 to leave out the pawn, so a leading 'P' is not taken as a piece letter.
    // Lowercase letters do not match either, which keeps the b of "bxc3" a file.
    for (int i = 2; i <= 6; i++) {
        if (figur_buchstaben[i] == c) return i;
    }
    return 0;
}

bool ist_linie(char c) {
    return c >= 'a' && c <= 'h';
}
bool ist_rang(char c) {
    return c >= '1' && c <= '8';
}

// Works from the end of the text, because the target square is the part that must be there while
// all before it is optional. "Qh5xf7+" loses the "+", then the Q, then gives target f7, the
// capture, row 3 from the 5 and column 7 from the h.
bool teile_lesen(std::string_view s, san_teile* t) {
    // Check signs and marks are dropped without being compared with the position.
    while (!s.empty() &&
           (s.back() == '+' || s.back() == '#' || s.back() == '!' || s.back() == '?')) {
        s.remove_suffix(1);
    }
    if (s == "O-O" || s == "0-0" || s == "O-O-O" || s == "0-0-0") {
        t->rochade = true;
        t->rochade_x = s.size() == 3 ? 6 : 2;
        return true;
    }
    if (!s.empty() && art_von(s.front()) != 0) {
        t->art = art_von(s.front());
        s.remove_prefix(1);
    }
    if (s.size() >= 2 && s[s.size() - 2] == '=') {
        t->umwandlung = s.back();
        s.remove_suffix(2);
    }
    if (s.size() < 2 || !ist_linie(s[s.size() - 2]) || !ist_rang(s.back())) return false;
    t->nach_x = s[s.size() - 2] - 'a';
    // Row 0 is rank 8, so '8' gives 0 and '1' gives 7.
    t->nach_y = 8 - (s.back() - '0');
    s.remove_suffix(2);
    if (!s.empty() && (s.back() == 'x' || s.back() == ':')) {
        t->schlag = true;
        s.remove_suffix(1);
    }
    if (!s.empty() && ist_rang(s.back())) {
        t->von_y = 8 - (s.back() - '0');
        s.remove_suffix(1);
    }
    if (!s.empty() && ist_linie(s.back())) {
        t->von_x = s.back() - 'a';
        s.remove_suffix(1);
    }
    // Anything left over makes the text unreadable as a move.
    return s.empty();
}

bool passt(const san_teile& t, const zug_t& z, const brett_t& b) {
    const int code = b[feld(z.von_x, z.von_y)];
    // Castling is compared by the king's target column alone; the other parts keep their defaults
    // and must not be looked at.
    if (t.rochade) return ist_rochade(z, code) && z.nach_x == t.rochade_x;
    return std::abs(code) == t.art && z.nach_x == t.nach_x && z.nach_y == t.nach_y &&
           (t.von_x == -1 || z.von_x == t.von_x) && (t.von_y == -1 || z.von_y == t.von_y);
}

}  // namespace

void san_schreiben(const zug_t* zug, farbname_t seite, const brett_t* brett_p, san_t* san) {
    text_schreiber s{san};
    // A von_x of -1 stands for no move, for which no SAN is written.
    if (zug->von_x == -1) return;
    const zug_t& z = *zug;
    const brett_t& b = *brett_p;
    const int code = b[feld(z.von_x, z.von_y)];
    const bool schlag = b[feld(z.nach_x, z.nach_y)] != 0;
    if (ist_rochade(z, code)) {
        s.zeichen(z.nach_x > z.von_x ? "O-O" : "O-O-O");
    } else {
        bool linie = false, reihe = false;
        if (std::abs(code) == bauer_code) {
            // A pawn names its file only when it captures, as in "exd5", and needs no search for
            // rivals.
            linie = schlag;
        } else {
            s.zeichen(figur_buchstaben[std::abs(code)]);
            unterscheidung(z, seite, b, &linie, &reihe);
        }
        if (linie) s.zeichen(static_cast<char>('a' + z.von_x));
        if (reihe) s.zeichen(static_cast<char>('8' - z.von_y));
        if (schlag) s.zeichen('x');
        s.zeichen(static_cast<char>('a' + z.nach_x));
        s.zeichen(static_cast<char>('8' - z.nach_y));
        if (ist_umwandlung(z, b)) s.zeichen("=Q");
    }
    brett_t danach = b;
    // The check sign needs the position after the move, so the move is played on a copy and the
    // caller's board stays as it is.
    anwenden(&danach, zug);
    zug_t egal{};
    const int r = im_schach(-seite, &danach, &egal);
    if (r == -1) s.zeichen('#');
    if (r == 1) s.zeichen('+');
}

san_lesen_t san_lesen(std::string_view text, farbname_t seite, const brett_t* brett_p, zug_t* zug) {
    san_teile t;
    if (!teile_lesen(text, &t)) return san_lesen_t::unlesbar;
    const brett_t& b = *brett_p;
    zugliste_t zuege;
    const int n = zuege_erzeugen(brett_p, seite, &zuege);
    int treffer = 0;
    for (int i = 0; i < n; i++) {
        if (!passt(t, zuege[i], b)) continue;
        // The first match is stored at once, so *zug is also set when the result is mehrdeutig or
        // a later test refuses the move. Without a match it stays unchanged.
        if (treffer++ == 0) *zug = zuege[i];
    }
    if (treffer == 0) return san_lesen_t::nicht_erlaubt;
    if (treffer > 1) return san_lesen_t::mehrdeutig;
    // Castling has neither a capture nor a promotion sign to compare.
    if (t.rochade) return san_lesen_t::gefunden;
    // Promotion is to a queen only.
    if (t.umwandlung != 0 && t.umwandlung != 'Q') return san_lesen_t::nicht_erlaubt;
    const bool schlag = b[feld(zug->nach_x, zug->nach_y)] != 0;
    // The signs must agree both ways: "exd5" onto an empty square is refused, and so is a plain
    // "e8" where the pawn becomes a queen.
    if (t.schlag != schlag || (t.umwandlung == 'Q') != ist_umwandlung(*zug, b)) {
        return san_lesen_t::zeichen_falsch;
    }
    return san_lesen_t::gefunden;
}
