// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_position.h"

#include "engine/board.h"
#include "engine/notation/fen.h"
#include "pgn_file.h"

// Holds a start position given as FEN until it is put on the board, and checks that positions can
// be played. fen_start_einsetzen does nothing until fen_start_lesen has succeeded.
int fen_gegeben = 0;

namespace {

fen_stellung_t start;

}  // namespace

std::string stellung_pruefen(const brett_t& stellung) {
    for (const int seite : {weiss, schwarz}) {
        if (!hat_koenig(static_cast<farbname_t>(seite), &stellung)) {
            return std::string("no ") + string_farbname(seite) + " king";
        }
    }
    for (int x = 0; x < 8; x++) {
        for (const int y : {0, 7}) {
            const int p = stellung[feld(x, y)];
            // Row 0 is rank 8 and row 7 is rank 1, so x 4, y 7 is reported as e1.
            if (p == bauer_code || p == -bauer_code) {
                return std::string("a ") + string_farbname(p) + " pawn on " +
                       static_cast<char>('a' + x) + static_cast<char>('8' - y) +
                       ", the first or last rank";
            }
        }
    }
    return {};
}

std::string fen_start_lesen(const char* text) {
    fen_stellung_t st;
    std::string fehler = fen_lesen(text, &st);
    if (fehler.empty()) fehler = stellung_pruefen(st.brett);
    if (!fehler.empty()) return fehler;
    // Stored only after both checks, so a refused text leaves an earlier position standing.
    start = st;
    fen_gegeben = 1;
    return {};
}

void fen_start_einsetzen() {
    if (!fen_gegeben) return;
    brett = start.brett;
    merke_brett = start.brett;
    farbe = start.seite;
    pgn_erste_nummer = start.zugnummer;
}
