// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing the PGN reader of the analysis tool's replay: any text is either refused with one
// line, or read into games whose every move is one of the variant's moves, written in SAN
// that reads back as the same move, from the position before it to the one after.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/movegen.h"
#include "engine/notation/pgn.h"
#include "engine/notation/san.h"

namespace {

void fail(const char* what) {
    fprintf(stderr, "pgn_fuzz: %s\n", what);
    abort();
}

void check_game(const pgn_spiel_t& sp) {
    brett_t b = sp.start;
    for (const pgn_zug_t& z : sp.zuege) {
        if (!legal(z.zug.von_x, z.zug.von_y, z.zug.nach_x, z.zug.nach_y, &b))
            fail("a move not allowed");
        if (b[feld(z.zug.von_x, z.zug.von_y)] * z.seite <= 0) fail("a move of the wrong side");
        san_t san;
        san_schreiben(&z.zug, z.seite, &b, &san);
        zug_t zurueck{-1, 0, 0, 0};
        if (san_lesen(san.data(), z.seite, &b, &zurueck) != san_lesen_t::gefunden ||
            !(zurueck == z.zug))
            fail("SAN that does not read back");
        anwenden(&b, &z.zug);
    }
    if (b != sp.ende) fail("a last position that the moves do not give");
    if (static_cast<int>(sp.zuege.size()) > pgn_zuege_max) fail("a game longer than a game can be");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool bereit = false;
    if (!bereit) newGame();
    bereit = true;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<pgn_spiel_t> spiele;
    const std::string fehler = pgn_lesen(text, 0, &spiele);
    if (!fehler.empty()) {
        if (fehler.find('\n') != std::string::npos) fail("fault is not one line");
        return 0;
    }
    if (spiele.empty()) fail("no game and no fault");
    for (const pgn_spiel_t& sp : spiele) check_game(sp);
    return 0;
}
