// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces' letters, by piece magnitude (pawn 1 to king 6): white's in FEN, the record and
// SAN (where a pawn writes none), black's in FEN as the same letters in lowercase.
#pragma once

#include <array>

inline constexpr std::array<char, 7> figur_buchstaben = {' ', 'P', 'B', 'N', 'R', 'Q', 'K'};

// The piece code of a FEN letter (white positive, black negative), 0 when it is none.
constexpr int figur_von_buchstabe(char c) {
    for (int i = 1; i < 7; i++) {
        if (figur_buchstaben[i] == c) return i;
        if (figur_buchstaben[i] - 'A' + 'a' == c) return -i;
    }
    return 0;
}

// The FEN letter of a piece code other than 0.
constexpr char buchstabe_von_figur(int code) {
    const char c = figur_buchstaben[code < 0 ? -code : code];
    return code < 0 ? static_cast<char>(c - 'A' + 'a') : c;
}

static_assert(figur_von_buchstabe('n') == -3 && figur_von_buchstabe('K') == 6 &&
              figur_von_buchstabe('x') == 0 && buchstabe_von_figur(-5) == 'q');
