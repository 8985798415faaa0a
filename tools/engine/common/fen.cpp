// SPDX-License-Identifier: GPL-3.0-or-later
#include "fen.h"

#include <cctype>

#include "engine/board.h"
#include "engine/fen.h"
#include "quote.h"

namespace {

// Piece code of a FEN letter, 0 when it is none.
int code_von(char c) {
    // The order carries the piece codes: a letter's place plus one is the code, negative for
    // black. "N" at index 2 gives 3 and "n" gives -3, so the letters cannot be reordered without
    // changing the pieces on the board.
    static constexpr char buchstaben[] = "pbnrqk";
    const char klein = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int i = 0; i < 6; i++) {
        if (buchstaben[i] == klein) return std::isupper(static_cast<unsigned char>(c)) ? i + 1 : -(i + 1);
    }
    return 0;
}

}  // namespace

std::string fen_lesen(std::string_view text, brett_t* brett_p, farbname_t* seite_p,
                      bool* seite_gegeben_p, bool koenige_frei) {
    *seite_gegeben_p = false;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    const size_t ende = text.find(' ');
    std::string_view platz = text.substr(0, ende);
    // substr would throw for a start at npos, so a text without a blank gets an empty rest.
    std::string_view rest = ende == std::string_view::npos ? std::string_view{} : text.substr(ende);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);

    // Filled apart from the caller's board, which is written after the last check; a faulty text
    // leaves *brett_p and *seite_p as they were.
    brett_t b{};
    int y = 0, x = 0;
    for (char c : platz) {
        if (c == '/') {
            // y counts ranks from the top, so the rank named in a fault is 8 - y: y = 0 is rank 8.
            if (x != 8) return "rank " + std::to_string(8 - y) + " does not add up to 8 squares";
            if (++y > 7) return "too many ranks";
            x = 0;
        } else if (c >= '1' && c <= '8') {
            x += c - '0';
            if (x > 8) return "rank " + std::to_string(8 - y) + " does not add up to 8 squares";
        } else if (int code = code_von(c); code != 0) {
            // Tested before the write, so that feld gets an x from 0 to 7.
            if (x >= 8) return "rank " + std::to_string(8 - y) + " does not add up to 8 squares";
            b[feld(x++, y)] = code;
        } else {
            return "unexpected character " + zitiert(std::string_view(&c, 1)) + " in the position";
        }
    }
    // Has to come before the width test, which would otherwise blame rank 8 for an empty text.
    if (platz.empty()) return "empty position";
    if (x != 8) return "rank " + std::to_string(8 - y) + " does not add up to 8 squares";
    // The last rank has no slash after it, so a full board ends with y at 7.
    if (y != 7) return "too few ranks";
    int weisse = 0, schwarze = 0, weisse_koenige = 0, schwarze_koenige = 0;
    for (int p : b) {
        weisse += p > 0;
        schwarze += p < 0;
        weisse_koenige += p == koenig_code;
        schwarze_koenige += p == -koenig_code;
    }
    if (weisse > figuren_max_anzahl || schwarze > figuren_max_anzahl) {
        return "more than 16 pieces of one colour";
    }
    // A side has one king, or none once its king is gone and the game is over.
    if (!koenige_frei && (weisse_koenige > 1 || schwarze_koenige > 1)) {
        return std::string("more than one ") + (weisse_koenige > 1 ? "white" : "black") + " king";
    }

    if (!rest.empty()) {
        // Fields after the side, such as castling rights, are not looked at here.
        const std::string_view seite = rest.substr(0, rest.find(' '));
        if (seite == "w") {
            *seite_p = weiss;
        } else if (seite == "b") {
            *seite_p = schwarz;
        } else {
            return "the side to move must be w or b, not " + zitiert(seite);
        }
        *seite_gegeben_p = true;
    }
    *brett_p = b;
    return {};
}

std::string fen_schreiben(const brett_t* brett_p) {
    // The text is copied into the returned string before this local buffer goes away.
    fen_text_t text;
    fen_platzierung(brett_p, &text);
    return text.data();
}
