// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/notation/fen.h"

#include "engine/board.h"
#include "engine/notation/letters.h"
#include "engine/notation/quote.h"
#include "engine/text_buffer.h"

namespace {

using schreiber = text_schreiber<std::tuple_size_v<fen_text_t>>;

// Writes the rows from 0 to 7, which are ranks 8 to 1. Empty squares are counted and written as
// one digit before the next piece or at the end of the row: a lone white king on column 4 gives
// "4K3".
void platzierung(const brett_t& b, schreiber* s) {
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
            s->zeichen(buchstabe_von_figur(p));
        }
        if (leer_lauf) s->zeichen(static_cast<char>('0' + leer_lauf));
        if (y < 7) s->zeichen('/');
    }
}

// The next field of a FEN line, blanks before it passed over; empty at the end.
std::string_view feld_lesen(std::string_view* rest) {
    while (!rest->empty() && rest->front() == ' ') rest->remove_prefix(1);
    // Without a further blank, find returns npos and substr takes all that remains.
    const size_t ende = rest->find(' ');
    const std::string_view f = rest->substr(0, ende);
    // The blank after the field stays in the rest; the next call skips it.
    rest->remove_prefix(f.size());
    return f;
}

// Row 0 is rank 8, so the row number is turned round for the message.
std::string rang_falsch(int y) {
    return "rank " + std::to_string(8 - y) + " does not add up to 8 squares";
}

// Reads the placement into *b and returns an error text, or an empty string on success. Digits
// only move x forward and write nothing, so the board must come in empty. On an error *b may be
// partly filled.
std::string platzierung_lesen(std::string_view platz, brett_t* b, bool koenige_frei) {
    if (platz.empty()) return "empty position";
    int y = 0, x = 0;
    for (char c : platz) {
        if (c == '/') {
            // A rank must be exactly full before the next begins; "7/" stops here with x at 7.
            if (x != 8) return rang_falsch(y);
            // Checked before any piece of the new rank is stored, which keeps y inside the board.
            if (++y > 7) return "too many ranks";
            x = 0;
        } else if (c >= '1' && c <= '8') {
            x += c - '0';
            if (x > 8) return rang_falsch(y);
        } else if (int code = figur_von_buchstabe(c); code != 0) {
            // Tested before the store, since a ninth piece would otherwise land in the next row.
            if (x >= 8) return rang_falsch(y);
            (*b)[feld(x++, y)] = code;
        } else {
            return "unexpected character " + zitiert(std::string_view(&c, 1)) + " in the position";
        }
    }
    // No slash follows the last rank, so its length is checked after the loop.
    if (x != 8) return rang_falsch(y);
    if (y != 7) return "too few ranks";
    int weisse = 0, schwarze = 0, weisse_koenige = 0, schwarze_koenige = 0;
    for (int p : *b) {
        weisse += p > 0;
        schwarze += p < 0;
        weisse_koenige += p == koenig_code;
        schwarze_koenige += p == -koenig_code;
    }
    // The move lists are sized for at most 16 pieces a side, a limit zuege_erzeugen relies on.
    if (weisse > figuren_max_anzahl || schwarze > figuren_max_anzahl) {
        return "more than 16 pieces of one colour";
    }
    // A side has one king, or none once its king is gone and the game is over.
    if (!koenige_frei && (weisse_koenige > 1 || schwarze_koenige > 1)) {
        return std::string("more than one ") + (weisse_koenige > 1 ? "white" : "black") + " king";
    }
    return {};
}

// "-", or some of K, Q, k and q, each once.
bool rochade_gueltig(std::string_view r) {
    if (r == "-") return true;
    if (r.empty()) return false;
    for (size_t i = 0; i < r.size(); i++) {
        if (std::string_view("KQkq").find(r[i]) == std::string_view::npos) return false;
        // find gives the first place of the letter, so a different index means a repeat: in "KK"
        // the second K is found at 0.
        if (r.find(r[i]) != i) return false;
    }
    return true;
}

}  // namespace

void fen_platzierung(const brett_t* brett_p, fen_text_t* text) {
    schreiber s{text};
    platzierung(*brett_p, &s);
}

// Adds the remaining fields to the placement. Castling rights are read off the board, the en
// passant field and the capture counter are constant, and only the move number comes from the
// caller.
void fen_zeile(const brett_t* brett_p, farbname_t seite, fen_text_t* text, int zugnummer) {
    const brett_t& b = *brett_p;
    schreiber s{text};
    platzierung(b, &s);
    s.zeichen(' ');
    s.zeichen(seite == weiss ? 'w' : 'b');
    s.zeichen(' ');
    // Remembers the length so that the code after the loop can tell whether any right was written
    // and put "-" if not.
    const int vorher = s.n;
    // White's rights first, the king's side before the queen's.
    for (const int k : {1, -1}) {
        const int reihe = k > 0 ? 7 : 0;
        // With its king off the start square a colour has neither right, wherever its rooks stand.
        if (b[feld(4, reihe)] != koenig_code * k) continue;
        if (b[feld(7, reihe)] == 4 * k) s.zeichen(k > 0 ? 'K' : 'k');
        if (b[feld(0, reihe)] == 4 * k) s.zeichen(k > 0 ? 'Q' : 'q');
    }
    if (s.n == vorher) s.zeichen('-');
    s.zeichen(" - 0 ");
    s.zeichen(std::to_string(zugnummer).c_str());
}

// Reads field by field into a local position and copies it out only at the end, so *stellung is
// untouched on an error. Only the placement is required: feld_lesen returns an empty field once
// the text ends, and each missing field keeps the value st began with.
std::string fen_lesen(std::string_view text, fen_stellung_t* stellung, bool koenige_frei) {
    fen_stellung_t st;
    std::string_view rest = text;
    if (std::string fehler = platzierung_lesen(feld_lesen(&rest), &st.brett, koenige_frei);
        !fehler.empty()) {
        return fehler;
    }
    if (const std::string_view seite = feld_lesen(&rest); !seite.empty()) {
        if (seite != "w" && seite != "b") {
            return "the side to move must be w or b, not " + zitiert(seite);
        }
        st.seite = seite == "w" ? weiss : schwarz;
        st.seite_gegeben = true;
    }
    if (const std::string_view rochade = feld_lesen(&rest); !rochade.empty()) {
        if (!rochade_gueltig(rochade)) {
            return "the castling field must be - or some of KQkq, not " + zitiert(rochade);
        }
        st.rochade = rochade;
    }
    // These two fields are read past without a check, only to reach the move number.
    feld_lesen(&rest);  // en passant: never possible here
    feld_lesen(&rest);  // the moves since a capture: this game counts none
    if (const std::string_view nummer = feld_lesen(&rest); !nummer.empty()) {
        int n = 0;
        for (const char c : nummer) {
            // The limit is tested before the next digit is added, so n cannot exceed 100009 and
            // the int does not overflow. Longer numbers get the same message as letters.
            if (c < '0' || c > '9' || n > 10000) return "the move number must be a number";
            n = n * 10 + (c - '0');
        }
        // A move number of 0 is accepted and counted as 1.
        st.zugnummer = n < 1 ? 1 : n;
    }
    // A line has six fields at most: anything after them is no FEN this reader understands.
    if (const std::string_view mehr = feld_lesen(&rest); !mehr.empty()) {
        return "unexpected " + zitiert(mehr) + " after the six fields of a FEN line";
    }
    *stellung = st;
    return {};
}

// The same reader for callers that want only board and colour. On an error only the flag is
// written, as false. When the text names no side, *seite_p keeps the caller's value.
std::string fen_lesen(std::string_view text, brett_t* brett_p, farbname_t* seite_p,
                      bool* seite_gegeben_p, bool koenige_frei) {
    fen_stellung_t st;
    *seite_gegeben_p = false;
    std::string fehler = fen_lesen(text, &st, koenige_frei);
    if (!fehler.empty()) return fehler;
    *brett_p = st.brett;
    if (st.seite_gegeben) *seite_p = st.seite;
    *seite_gegeben_p = st.seite_gegeben;
    return {};
}

std::string fen_schreiben(const brett_t* brett_p) {
    fen_text_t text;
    fen_platzierung(brett_p, &text);
    // The return type makes a string of its own from the characters, so nothing refers to the
    // local buffer afterwards.
    return text.data();
}
