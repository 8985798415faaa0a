// SPDX-License-Identifier: GPL-3.0-or-later
// The bit-set layer against the literal functions: evaluation, move application and move
// generation must agree on every position.
#include "engine/bitbrett.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

#include "engine/apply.h"
#include "engine/bitbrett_tabellen.h"
#include "engine/board.h"
#include "engine/eval.h"
#include "engine/movegen.h"
#include "test_util.h"

namespace {

// Compares everything the bit sets compute with the literal functions on one position.
void vergleichen(const brett_t& b, const std::string& name) {
    bitbrett_t bb;
    bitbrett_aus(&b, &bb);
    for (farbname_t seite : {weiss, schwarz}) {
        int pw, ps, sw, ss;
        punkte(seite, &b, &pw, &ps);
        punkte_schnell(seite, bb, &sw, &ss);
        ASSERT_EQ(std::make_pair(sw, ss), std::make_pair(pw, ps)) << name << " side " << seite;

        zugliste_t zuege, schnell;
        const int n = zuege_erzeugen(&b, seite, &zuege);
        kinder_wertung_t vorrat;
        kinder_vorbereiten(bb, seite, &vorrat);
        ruhig_basis_t basis;
        ruhig_vorbereiten(bb, seite, vorrat, &basis);
        ASSERT_EQ(zuege_erzeugen_schnell(bb, seite, schnell.data()), n) << name;
        ASSERT_EQ(zuege_zaehlen_schnell(bb, seite), n) << name;
        for (int i = 0; i <= n; i++) {
            if (i == n) {
                ASSERT_EQ(schnell[i].von_x, -1) << name;
                break;
            }
            ASSERT_EQ(schnell[i], zuege[i]) << name << " move " << i;
            ASSERT_TRUE(zug_erzeugt_schnell(bb, seite, zuege[i])) << name << " move " << i;
            brett_t kind = b;
            anwenden(&kind, &zuege[i]);
            bitbrett_t kind_bb = bb;
            bitbrett_anwenden(&kind_bb, &zuege[i]);
            bitbrett_t erwartet;
            bitbrett_aus(&kind, &erwartet);
            for (int a = 0; a < 64; a++)
                ASSERT_EQ(kind_bb.code[a], kind[a]) << name << " move " << i;
            if (b[feld(zuege[i].nach_x, zuege[i].nach_y)] == 0) {
                // After a quiet move, the evaluation that reuses the terms kept before it,
                // and the bounds on the quiet moves' scores, of all and of this one.
                int kw, ks, ew, es;
                punkte(-seite, &kind, &ew, &es);
                ASSERT_LE((ew - es) * seite, ruhig_hoechstens(bb, seite)) << name << " move " << i;
                ruhig_stueck_t stueck;
                ruhig_stueck(basis, bb, seite, zuege[i].von_y * 8 + zuege[i].von_x, &stueck);
                ASSERT_LE((ew - es) * seite,
                          ruhig_zug_hoechstens(basis, stueck, bb, seite, zuege[i]))
                    << name << " move " << i;
                punkte_kind(vorrat, seite, kind_bb, &kw, &ks);
                ASSERT_EQ(std::make_pair(kw, ks), std::make_pair(ew, es)) << name << " move " << i;
            }
            for (int c = 0; c < 2; c++) {
                ASSERT_EQ(kind_bb.alle[c], erwartet.alle[c]) << name << " move " << i;
                for (int f = 1; f <= 6; f++)
                    ASSERT_EQ(kind_bb.figuren[c][f], erwartet.figuren[c][f]) << name;
            }
        }
        // Every other move from an occupied square is not one of them.
        for (int von = 0; von < 64; von++) {
            if (b[von] == 0) continue;
            for (int nach = 0; nach < 64; nach++) {
                const zug_t zug{von % 8, von / 8, nach % 8, nach / 8};
                const bool erzeugt =
                    std::find(zuege.begin(), zuege.begin() + n, zug) != zuege.begin() + n;
                ASSERT_EQ(zug_erzeugt_schnell(bb, seite, zug), erzeugt)
                    << name << " " << von << "-" << nach;
            }
        }
        for (const zug_t& fremd :
             {zug_t{-1, 0, 0, 0}, zug_t{4, 7, 4, 8}, zug_t{8, 0, 0, 0}, zug_t{0, -1, 0, 0}}) {
            ASSERT_FALSE(zug_erzeugt_schnell(bb, seite, fremd)) << name;
        }
    }
}

// A random board: up to `dichte` pieces of random kinds, kings optional and possibly doubled,
// pawns on every row (row 0 and row 7 included), promoted queens.
brett_t zufallsbrett(std::mt19937& zufall, int dichte) {
    brett_t b{};
    std::uniform_int_distribution<int> feld_w(0, 63), art(-6, 6), menge(0, dichte);
    const int n = menge(zufall);
    for (int i = 0; i < n; i++) b[feld_w(zufall)] = art(zufall);
    // Kings beside pieces, castling set-ups and the squares in front of pawns matter most.
    if (zufall() % 2) b[60] = 6;
    if (zufall() % 2) b[4] = -6;
    if (zufall() % 3 == 0) b[63] = 4, b[56] = 4, b[61] = b[62] = b[57] = b[58] = b[59] = 0;
    if (zufall() % 3 == 0) b[7] = -4, b[0] = -4, b[5] = b[6] = b[1] = b[2] = b[3] = 0;
    return b;
}

}  // namespace

// The bit count, which on 32-bit ARM is a sum of bit fields of its own: exact on every
// width of set, on sets in either half and across the halves, and on random sets.
TEST(Bitbrett, CountsBits) {
    using bitbrett_intern::anzahl;
    for (int n = 0; n <= 64; n++) {
        const std::uint64_t unten = n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
        EXPECT_EQ(anzahl(unten), n);
        EXPECT_EQ(anzahl(~unten), 64 - n);
    }
    for (const std::uint64_t m :
         {0x8000000000000001ULL, 0x00000000FFFFFFFFULL, 0xFFFFFFFF00000000ULL,
          0xAAAAAAAAAAAAAAAAULL, 0x0F0F0F0F0F0F0F0FULL, 0x8080808080808080ULL}) {
        EXPECT_EQ(anzahl(m), std::popcount(m)) << std::hex << m;
    }
    std::mt19937_64 zufall(7);
    for (int i = 0; i < 10000; i++) {
        const std::uint64_t m = zufall() & zufall();
        ASSERT_EQ(anzahl(m), std::popcount(m)) << std::hex << m;
    }
}

TEST(Bitbrett, AgreesOnTheCasePositions) {
    for (const char* datei : {"cases.tsv", "moves.tsv", "deep.tsv"}) {
        for (const auto& z : case_zeilen(datei)) {
            const std::string placement = std::string(datei) == "cases.tsv" ? z[2] : z[1];
            vergleichen(stellung(placement), std::string(datei) + " " + z[0]);
        }
    }
    vergleichen(stellung("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"), "start");
}

TEST(Bitbrett, AgreesOnRandomPositions) {
    tabellen_bereit();
    std::mt19937 zufall(20240611);
    for (int i = 0; i < 6000; i++) {
        const int dichte = i % 3 == 0 ? 8 : i % 3 == 1 ? 24 : 48;
        vergleichen(zufallsbrett(zufall, dichte), "random " + std::to_string(i));
        if (HasFatalFailure()) return;
    }
}

TEST(Bitbrett, AgreesOnKingNeighbourhoods) {
    // Several kings of one colour, both kings in one blast, kings in corners with pieces
    // around them: the penalty rules in their odd corners.
    const brett_t faelle[] = {
        stellung("8/8/8/3kK3/3pP3/8/8/8"),
        stellung("k7/PP6/8/8/8/8/6pp/7K"),
        stellung("K1k5/1q6/8/8/8/8/8/6QK"),
        stellung("8/2KK4/2kq4/8/8/1r6/8/k7"),
        stellung("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R"),
        stellung("PPPPPPPP/8/8/3k4/4K3/8/8/pppppppp"),
        stellung("QQQQ4/QQQQ3k/8/8/8/8/8/4K3"),
    };
    int i = 0;
    for (const brett_t& b : faelle) vergleichen(b, "king case " + std::to_string(i++));
}
