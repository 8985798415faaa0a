// SPDX-License-Identifier: GPL-3.0-or-later
// Standard algebraic notation: written for a table of positions, read back for every move.
#include "engine/notation/san.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/movegen.h"
#include "test_util.h"

namespace {

// A move written as its two squares, such as "g1f3".
zug_t zug_aus(const char* t) {
    // Rows count from the top, so rank 8 is y 0 and rank 1 is y 7: "g1f3" becomes {6, 7, 5, 5}.
    return {t[0] - 'a', '8' - t[1], t[2] - 'a', '8' - t[3]};
}

std::string san(const char* fen, farbname_t seite, const char* zug) {
    const brett_t b = stellung(fen);
    const zug_t z = zug_aus(zug);
    san_t text;
    san_schreiben(&z, seite, &b, &text);
    // The characters are copied into the returned string, so nothing points into the local array
    // after the return.
    return text.data();
}

constexpr const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";
constexpr const char* zwei_springer = "4k3/8/8/8/8/8/8/1N1K1N2";
constexpr const char* zwei_tuerme = "4k3/8/8/R7/8/8/8/R3K3";
// All three queens reach b2. The one on a1 shares its file with a3 and its rank with c1, so it
// needs both in its name, while for c1 the file is enough and for a3 the rank.
constexpr const char* drei_damen = "4k3/8/8/8/8/Q7/8/Q1Q1K3";
constexpr const char* rochaden = "r3k2r/8/8/8/8/8/8/R3K2R";
constexpr const char* umwandlung_weiss = "8/P7/8/8/8/7k/8/7K";

}  // namespace

TEST(San, WritesTheTable) {
    struct fall {
        const char* name;
        const char* fen;
        farbname_t seite;
        const char* zug;
        const char* san;
    };
    // A # marks an enemy king destroyed by the blast, even if the mover's own king goes with it; a
    // + marks a threat that stands after the move. With Nxe4+ the blast removes both knight and
    // pawn and opens the e-file from the rook on e1 to the king on e8. Kxd2 gets no mark, since
    // the king that goes is white's own. =Q is written when the pawn survives, so bxa8, which
    // explodes, goes without it.
    const fall faelle[] = {
        {"pawn step", start, weiss, "e2e4", "e4"},
        {"knight", start, schwarz, "g8f6", "Nf6"},
        {"two knights: the file tells them apart", zwei_springer, weiss, "b1d2", "Nbd2"},
        {"the other knight", zwei_springer, weiss, "f1d2", "Nfd2"},
        {"a knight alone on its target", zwei_springer, weiss, "b1c3", "Nc3"},
        {"two rooks on a file: the rank", zwei_tuerme, weiss, "a1a3", "R1a3"},
        {"the upper rook", zwei_tuerme, weiss, "a5a3", "R5a3"},
        {"three queens: file and rank", drei_damen, weiss, "a1b2", "Qa1b2"},
        {"a queen sharing only the rank", drei_damen, weiss, "c1b2", "Qcb2"},
        {"a queen sharing only the file", drei_damen, weiss, "a3b2", "Q3b2"},
        {"pawn capture leads with its file", "4k3/8/8/3p4/4P3/8/8/4K3", weiss, "e4d5", "exd5"},
        {"a capture that blows up the king", "4k3/5p2/8/7Q/8/8/8/4K3", weiss, "h5f7", "Qxf7#"},
        {"a capture that opens the file to the king", "4k3/8/8/8/4p3/2N5/8/K3R3", weiss, "c3e4",
         "Nxe4+"},
        {"both kings in one blast", "8/8/8/3B4/4p3/4kK2/8/8", weiss, "d5e4", "Bxe4#"},
        {"a king that captures goes with the blast", "4k3/8/8/8/8/8/3p4/4K3", weiss, "e1d2",
         "Kxd2"},
        {"a quiet threat", "R7/8/4k3/8/8/8/8/4K3", weiss, "a8e8", "Re8+"},
        {"quiet promotion", umwandlung_weiss, weiss, "a7a8", "a8=Q"},
        {"a pawn capturing onto the last rank explodes", "r3k3/1P6/8/8/8/8/8/4K3", weiss, "b7a8",
         "bxa8"},
        {"black promotion with a threat", "4k3/8/8/8/8/8/p7/4K3", schwarz, "a2a1", "a1=Q+"},
        {"castling short", rochaden, weiss, "e1g1", "O-O"},
        {"castling long", rochaden, weiss, "e1c1", "O-O-O"},
        {"black castling short", rochaden, schwarz, "e8g8", "O-O"},
        {"black castling long", rochaden, schwarz, "e8c8", "O-O-O"},
        {"a king's single step", rochaden, weiss, "e1f1", "Kf1"},
    };
    for (const auto& f : faelle) EXPECT_EQ(san(f.fen, f.seite, f.zug), f.san) << f.name;

    san_t text;
    // Any x left over would show that the empty text for a missing move was not written.
    text.fill('x');
    const zug_t kein{-1, 0, 0, 0};
    const brett_t b = stellung(start);
    san_schreiben(&kein, weiss, &b, &text);
    EXPECT_STREQ(text.data(), "");
}

namespace {

// Every move of the position reads back as itself from what was written for it.
void hin_und_zurueck(const brett_t& b, farbname_t seite, const std::string& name, int* gelesen) {
    zugliste_t zuege;
    const int n = zuege_erzeugen(&b, seite, &zuege);
    for (int i = 0; i < n; i++) {
        san_t text;
        san_schreiben(&zuege[i], seite, &b, &text);
        // Starts as no move, so a reader that reports success without filling it in is caught by
        // the comparison below.
        zug_t zurueck{-1, 0, 0, 0};
        // ASSERT_EQ leaves the function at once on a failure and therefore needs a void one; the
        // count goes out through gelesen instead.
        ASSERT_EQ(san_lesen(text.data(), seite, &b, &zurueck), san_lesen_t::gefunden)
            << name << " " << text.data();
        EXPECT_EQ(zurueck, zuege[i]) << name << " " << text.data();
        ++*gelesen;
    }
}

}  // namespace

TEST(San, ReadsWhatItWritesForEveryMoveOfTheCasesAndTheirReplies) {
    int gelesen = 0;
    for (const auto& z : case_zeilen("moves.tsv")) {
        const brett_t b = stellung(z[1]);
        const farbname_t seite = z[2] == "w" ? weiss : schwarz;
        hin_und_zurueck(b, seite, z[0], &gelesen);
        zugliste_t zuege;
        const int n = zuege_erzeugen(&b, seite, &zuege);
        for (int i = 0; i < n; i++) {
            // Each move is played on its own copy, because anwenden changes the board it is given
            // and b is needed again for the next move.
            brett_t danach = b;
            anwenden(&danach, &zuege[i]);
            hin_und_zurueck(danach, -seite, z[0] + " after move " + std::to_string(i), &gelesen);
        }
    }
    // Guards against a pass without work: an empty table or positions without moves would leave
    // the loops above with nothing to compare.
    EXPECT_GT(gelesen, 20000);
}

// Loose forms are accepted when they single out one move: more of the origin than needed, a
// missing #, a trailing !?, zeros for castling, or Kg1 in place of O-O.
TEST(San, ReadsLooseAndRefusesWrongText) {
    struct fall {
        const char* text;
        const char* fen;
        farbname_t seite;
        san_lesen_t ergebnis;
        const char* zug;  // the move found
    };
    using r = san_lesen_t;
    // The refusals differ. mehrdeutig means several pieces fit, as with Qab2 and queens on a1 and
    // a3. zeichen_falsch means the move exists but a sign is wrong: Qf7 leaves out the x, Nbxd2
    // adds one, a8 lacks =Q, and bxa8=Q claims a promotion although the pawn explodes.
    // nicht_erlaubt is for well-formed text with no such move, like e5 for white at the start, and
    // unlesbar for text that is no move at all, like e9 or Pe4.
    const fall faelle[] = {
        {"Nbd2", zwei_springer, weiss, r::gefunden, "b1d2"},
        {"Nb1d2", zwei_springer, weiss, r::gefunden, "b1d2"},
        {"Nd2", zwei_springer, weiss, r::mehrdeutig, nullptr},
        {"Nbxd2", zwei_springer, weiss, r::zeichen_falsch, nullptr},
        {"Qb2", drei_damen, weiss, r::mehrdeutig, nullptr},
        {"Qab2", drei_damen, weiss, r::mehrdeutig, nullptr},
        {"Qa1b2", drei_damen, weiss, r::gefunden, "a1b2"},
        {"e4", start, weiss, r::gefunden, "e2e4"},
        {"e4!?", start, weiss, r::gefunden, "e2e4"},
        {"e5", start, weiss, r::nicht_erlaubt, nullptr},
        {"Ke2", start, weiss, r::nicht_erlaubt, nullptr},
        {"e5", start, schwarz, r::gefunden, "e7e5"},
        {"Qxf7", "4k3/5p2/8/7Q/8/8/8/4K3", weiss, r::gefunden, "h5f7"},
        {"Qh5xf7#", "4k3/5p2/8/7Q/8/8/8/4K3", weiss, r::gefunden, "h5f7"},
        {"Qf7", "4k3/5p2/8/7Q/8/8/8/4K3", weiss, r::zeichen_falsch, nullptr},
        {"ed5", "4k3/8/8/3p4/4P3/8/8/4K3", weiss, r::zeichen_falsch, nullptr},
        {"a8=Q", umwandlung_weiss, weiss, r::gefunden, "a7a8"},
        {"a8", umwandlung_weiss, weiss, r::zeichen_falsch, nullptr},
        {"a8=N", umwandlung_weiss, weiss, r::nicht_erlaubt, nullptr},
        {"bxa8=Q", "r3k3/1P6/8/8/8/8/8/4K3", weiss, r::zeichen_falsch, nullptr},
        {"O-O", rochaden, weiss, r::gefunden, "e1g1"},
        {"0-0-0", rochaden, schwarz, r::gefunden, "e8c8"},
        {"Kg1", rochaden, weiss, r::gefunden, "e1g1"},
        {"O-O", start, weiss, r::nicht_erlaubt, nullptr},
        {"O-O", "4k3/8/8/8/8/8/8/R3K2R", schwarz, r::nicht_erlaubt, nullptr},
        {"exd6", start, weiss, r::nicht_erlaubt, nullptr},
        {"", start, weiss, r::unlesbar, nullptr},
        {"Zf3", start, weiss, r::unlesbar, nullptr},
        {"e9", start, weiss, r::unlesbar, nullptr},
        {"Pe4", start, weiss, r::unlesbar, nullptr},
        {"Nf3xx", start, weiss, r::unlesbar, nullptr},
        {"O-O-O-O", rochaden, weiss, r::unlesbar, nullptr},
    };
    for (const auto& f : faelle) {
        const brett_t b = stellung(f.fen);
        zug_t z{-1, 0, 0, 0};
        EXPECT_EQ(san_lesen(f.text, f.seite, &b, &z), f.ergebnis) << f.text << " on " << f.fen;
        // A refused text has no expected move, so the row ends with the verdict and makes no
        // demand on what z holds.
        if (f.zug) {
            EXPECT_EQ(z, zug_aus(f.zug)) << f.text;
        }
    }
}
