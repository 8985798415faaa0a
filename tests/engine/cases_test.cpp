// SPDX-License-Identifier: GPL-3.0-or-later
// Cross-check against positions whose results were computed independently.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/computer.h"
#include "engine/eval.h"
#include "engine/hooks.h"
#include "engine/movegen.h"
#include "engine/perft.h"
#include "engine/search.h"
#include "engine/search_reference.h"
#include "test_util.h"

namespace {

// Runs the move generator, the evaluation, perft and two searches on positions read from tables,
// and compares the results with the columns of the same row. Both searches go through suchen,
// which sets the global sides, the display hook and the evaluation counter, runs one search and
// then replays the line left in zukunft_letzte to write it as moves. The reference search is held
// to the table; the game's search is held to the reference up to depth 3 and to the table beyond
// that.
farbname_t seite_von(const std::string& s) {
    return s == "w" ? weiss : schwarz;
}

// The computer's move for the side to move, with its line written as on the board.
struct suchergebnis {
    std::string zug, linie, auswahl;
    int punkte;
    std::uint64_t aufrufe;
};

// Filled by zeigen while a search runs and emptied by suchen before the next one; it stands
// outside suchen because zeigen receives nothing but the square.
std::vector<std::pair<int, int>> gezeigt;
void zeigen(int x, int y) {
    gezeigt.push_back({x, y});
}

suchergebnis suchen(const brett_t& b, farbname_t seite, int tiefe, such_funktion_t suche) {
    computer = seite;
    mensch = -seite;
    gezeigt.clear();
    such_hooks = {};
    such_hooks.auswahl_zeigen = zeigen;
    bewertungen_anzahl = 0;
    zug_t zug{-1, 0, 0, 0};
    int punkte_int = 0;
    // The globals above must be set before this call: bewertungen_anzahl is read afterwards as the
    // count of this one search, so a value left from an earlier run would be added in.
    computer_zug_mit(suche, seite, tiefe, &b, &zug, &punkte_int, 1);
    such_hooks = {};
    suchergebnis e{notation_kurz(zug, seite, b), "", "", punkte_int, bewertungen_anzahl};
    brett_t lauf = b;
    farbname_t s = seite;
    // Each move is written before it is played on lauf, since the notation needs the position the
    // move starts from; then the side flips. An entry with von_x -1 ends the line.
    for (const zug_t& z : zukunft_letzte) {
        if (z.von_x == -1) break;
        e.linie += (e.linie.empty() ? "" : " ") + notation_kurz(z, s, lauf);
        anwenden(&lauf, &z);
        s = -s;
    }
    if (e.linie.empty()) e.linie = "-";
    for (auto [x, y] : gezeigt) {
        e.auswahl += (e.auswahl.empty() ? "" : " ") + std::to_string(x) + "," + std::to_string(y);
    }
    return e;
}

}  // namespace

TEST(Cases, GeneratedMovesAndStaticScores) {
    for (const auto& z : case_zeilen("moves.tsv")) {
        const brett_t b = stellung(z[1]);
        const farbname_t seite = seite_von(z[2]);
        zugliste_t zuege;
        const int n = zuege_erzeugen(&b, seite, &zuege);
        std::string text;
        for (int i = 0; i < n; i++) {
            text += (i ? " " : "") + notation_kurz(zuege[i], seite, b) + ":" +
                    std::to_string(statische_wertung(&zuege[i], seite, &b));
        }
        EXPECT_EQ(text, z[3]) << "case " << z[0];
    }
}

TEST(Cases, Perft) {
    for (const auto& z : case_zeilen("perft.tsv")) {
        const brett_t b = stellung(z[1]);
        for (int d = 1; d <= 4; d++) {
            // Depth 1 stands in column 3 and depth 4 in column 6; perft_parallel must give the
            // same count.
            EXPECT_EQ(std::to_string(perft(&b, seite_von(z[2]), d)), z[2 + d])
                << "case " << z[0] << " depth " << d;
            EXPECT_EQ(std::to_string(perft_parallel(&b, seite_von(z[2]), d, 3, nullptr)), z[2 + d])
                << "case " << z[0] << " depth " << d << " on threads";
        }
    }
}

TEST(Cases, EvaluationAndSearchToDepthThree) {
    for (const auto& z : case_zeilen("cases.tsv")) {
        const brett_t b = stellung(z[2]);
        const farbname_t seite = seite_von(z[3]);
        int pw, ps;
        punkte(seite, &b, &pw, &ps);
        EXPECT_EQ(std::to_string(pw) + " " + std::to_string(ps), z[4]) << "case " << z[0];
        EXPECT_EQ(std::to_string(perft(&b, seite, 2)), z[5]) << "case " << z[0];
        for (int d = 0; d <= 3; d++) {
            const auto e = suchen(b, seite, d, bester_zug_referenz);
            // Each depth has a block of five columns that starts with move, score, line and
            // evaluation count: depth 0 begins at column 6, depth 3 at 6 + 15 = 21.
            const int c = 6 + 5 * d;
            const std::string fall = "case " + z[0] + " depth " + std::to_string(d);
            EXPECT_EQ(e.zug, z[c]) << fall;
            EXPECT_EQ(std::to_string(e.punkte), z[c + 1]) << fall;
            EXPECT_EQ(e.linie, z[c + 2]) << fall;
            EXPECT_EQ(std::to_string(e.aufrufe), z[c + 3]) << fall;
            // The evaluation count is left out of this comparison, so the game's search may
            // evaluate another number of positions as long as move, score, line and shown squares
            // agree.
            const auto f = suchen(b, seite, d, bester_zug);
            EXPECT_EQ(f.zug, e.zug) << fall;
            EXPECT_EQ(f.punkte, e.punkte) << fall;
            EXPECT_EQ(f.linie, e.linie) << fall;
            EXPECT_EQ(f.auswahl, e.auswahl) << fall;
        }
    }
}

// The game's search at depths 4 to 7 against the reference results; the reference search
// itself only to depth GLIMMERWICK_DEEP_MAX (default 4; 7 takes minutes).
TEST(Cases, DeepSearchesWithTheRootDisplay) {
    const char* env = std::getenv("GLIMMERWICK_DEEP_MAX");
    const int referenz_bis = env ? std::atoi(env) : 4;
    for (const auto& z : case_zeilen("deep.tsv")) {
        const int suchtiefe = std::stoi(z[3]);
        const std::string fall = "case " + z[0] + " depth " + z[3];
        for (such_funktion_t suche : {bester_zug, bester_zug_referenz}) {
            const bool referenz = suche == bester_zug_referenz;
            if (referenz && suchtiefe > referenz_bis) continue;
            const auto e = suchen(stellung(z[1]), seite_von(z[2]), suchtiefe, suche);
            EXPECT_EQ(e.zug, z[4]) << fall;
            EXPECT_EQ(std::to_string(e.punkte), z[5]) << fall;
            EXPECT_EQ(e.linie, z[6]) << fall;
            EXPECT_EQ(e.auswahl, z[7]) << fall;
            if (referenz) {
                EXPECT_EQ(std::to_string(e.aufrufe), z[8]) << fall;
            }
        }
    }
}
