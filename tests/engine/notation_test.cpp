// SPDX-License-Identifier: GPL-3.0-or-later
// Notation both ways: FEN read and written back, games written as PGN and read back to the
// same positions, and a reader fed from a file a piece at a time.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/movegen.h"
#include "engine/notation/fen.h"
#include "engine/notation/pgn.h"
#include "test_util.h"

namespace {

// The back ranks shuffled, as the menu's "type random" does.
brett_t gemischt(std::mt19937* zufall) {
    brett_t b = brett_start;
    // 0 and 56 are the first squares of rows 0 and 7. Swapping within one row keeps its eight
    // pieces, so each side still has one king and the pawns stay put; the rows are mixed
    // separately, so the two sides need not mirror each other.
    for (const int erstes : {0, 56}) {
        for (int i = 0; i < 100; i++)
            std::swap(b[erstes + (*zufall)() % 8], b[erstes + (*zufall)() % 8]);
    }
    return b;
}

// The result the game's rules give a position with seite to move.
std::string ergebnis(const brett_t& b, farbname_t seite, int zuege) {
    // The side that has just moved, -seite, is asked first: if it still has its king, the other
    // one is gone and it has won. If it lost its own king, seite wins when it has one; with both
    // gone the result is pgn_ergebnis(0).
    if (!hat_koenig(weiss, &b) || !hat_koenig(schwarz, &b)) {
        if (hat_koenig(-seite, &b)) return pgn_ergebnis(-seite);
        return pgn_ergebnis(hat_koenig(seite, &b) ? seite : 0);
    }
    zugliste_t liste;
    // Having no move and reaching the move limit both give the same result as the loss of both
    // kings.
    if (zuege_erzeugen(&b, seite, &liste) == 0 || zuege >= pgn_zuege_max) return pgn_ergebnis(0);
    return "*";
}

// A game of random moves from start, seite first, with the positions it passes through.
pgn_spiel_t zufallsspiel(const brett_t& start, farbname_t seite, int nummer, std::mt19937* zufall,
                         std::vector<brett_t>* stellungen) {
    pgn_spiel_t sp = pgn_spiel_neu(start, seite, "Human", "Glimmerwick (difficulty 2)",
                                   "2024.05.06", "*", nummer);
    brett_t b = start;
    // Between 0 and 399 moves, so a game without moves can occur too. A game cut off by this
    // length keeps the result * unless its last position ends it by the rules.
    const int laenge = static_cast<int>((*zufall)() % 400);
    while (ergebnis(b, seite, static_cast<int>(sp.zuege.size())) == "*" &&
           static_cast<int>(sp.zuege.size()) < laenge) {
        zugliste_t zuege;
        // zuege_erzeugen fills the list and returns its length before the entry is picked. The
        // length cannot be 0 here, because the loop condition has just ruled that out.
        const zug_t z = zuege[(*zufall)() % zuege_erzeugen(&b, seite, &zuege)];
        EXPECT_TRUE(pgn_zug_anhaengen(&sp, z));
        anwenden(&b, &z);
        stellungen->push_back(b);
        seite = -seite;
    }
    // The result stands in two places, here and in the Result tag, and both started as *; they
    // must change together.
    sp.ergebnis = ergebnis(b, seite, static_cast<int>(sp.zuege.size()));
    for (auto& [name, wert] : sp.tags) {
        if (name == "Result") wert = sp.ergebnis;
    }
    return sp;
}

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::stringstream s(text);
    for (std::string l; std::getline(s, l);) z.push_back(l);
    return z;
}

}  // namespace

TEST(Notation, FenReadsBackWhatItWrites) {
    std::mt19937 zufall(5);
    std::vector<brett_t> boards;
    for (const auto& z : case_zeilen("cases.tsv")) boards.push_back(stellung(z[2]));
    for (int i = 0; i < 200; i++) {
        std::vector<brett_t> unterwegs;
        zufallsspiel(i % 2 ? gemischt(&zufall) : brett_start, weiss, 1, &zufall, &unterwegs);
        boards.insert(boards.end(), unterwegs.begin(), unterwegs.end());
    }
    // The checks below run once per board, so without this bound the test could pass on next to
    // nothing if the random games came out short.
    ASSERT_GT(boards.size(), 10000u);
    for (const brett_t& b : boards) {
        for (const farbname_t seite : {weiss, schwarz}) {
            fen_text_t zeile;
            fen_zeile(&b, seite, &zeile);
            fen_stellung_t st;
            // The last board of a game is in the set too, so positions that lack a king can come
            // up and must be read without a fault.
            ASSERT_EQ(fen_lesen(zeile.data(), &st), "") << zeile.data();
            EXPECT_EQ(st.brett, b) << zeile.data();
            EXPECT_EQ(st.seite, seite);
            EXPECT_TRUE(st.seite_gegeben);
            EXPECT_EQ(st.zugnummer, 1);
            fen_text_t wieder;
            fen_zeile(&st.brett, st.seite, &wieder);
            EXPECT_STREQ(wieder.data(), zeile.data());
            EXPECT_TRUE(std::string(zeile.data()).ends_with(" " + st.rochade + " - 0 1"));
        }
    }
}

TEST(Notation, FenFaults) {
    // Ranks are counted from 8 at the top down to 1: the first group 54 makes nine squares and is
    // reported for rank 8, the last group 7KK makes nine and is reported for rank 1.
    const struct {
        const char* fen;
        const char* fehler;
    } faelle[] = {
        {"", "empty position"},
        {"8/8/8/8/8/8/8", "too few ranks"},
        {"8/8/8/8/8/8/8/8/8", "too many ranks"},
        {"54/8/8/8/8/8/8/8", "rank 8 does not add up to 8 squares"},
        {"8/8/8/8/8/8/8/7KK", "rank 1 does not add up to 8 squares"},
        {"8/8/8/8/8/8/8/x7", "unexpected character \"x\" in the position"},
        {"k7/8/8/8/8/8/8/K6K", "more than one white king"},
        {"kk6/8/8/8/8/8/8/K7", "more than one black king"},
        {"k7/8/8/8/8/8/8/K7 x", "the side to move must be w or b, not \"x\""},
        {"k7/8/8/8/8/8/8/K7 w KK", "the castling field must be - or some of KQkq, not \"KK\""},
        {"k7/8/8/8/8/8/8/K7 w - - 0 x", "the move number must be a number"},
        {"k7/8/8/8/8/8/8/K7 w - - 0 1 extra",
         "unexpected \"extra\" after the six fields of a FEN line"},
        {"k7/8/8/8/8/8/8/K7 w - - 0 1 0", "unexpected \"0\" after the six fields of a FEN line"},
    };
    for (const auto& f : faelle) {
        fen_stellung_t st;
        EXPECT_EQ(fen_lesen(f.fen, &st), f.fehler) << f.fen;
    }
    fen_stellung_t st;
    EXPECT_EQ(fen_lesen("  r3k2r/8/8/8/8/8/8/4K3  b kq - 3 17", &st), "");
    EXPECT_EQ(st.seite, schwarz);
    EXPECT_EQ(st.rochade, "kq");
    EXPECT_EQ(st.zugnummer, 17);
    // With the third argument true, the two white kings refused in the table above are let
    // through.
    EXPECT_EQ(fen_lesen("k7/8/8/8/8/8/8/K6K", &st, true), "");  // boards of the engine's tests
}

TEST(Notation, GamesReadBackToTheSamePositions) {
    newGame();
    std::mt19937 zufall(11);
    int zuege = 0, mit_fen = 0, schwarz_zuerst = 0;
    for (int nr = 0; nr < 150; nr++) {
        // The remainders mix the cases: game 4 has the normal start with black first, game 29 a
        // shuffled start with black first and numbering from 12.
        const brett_t start = nr % 2 ? gemischt(&zufall) : brett_start;
        const farbname_t seite = nr % 5 == 4 ? schwarz : weiss;
        const int nummer = nr % 3 == 2 ? 12 : 1;
        std::vector<brett_t> stellungen;
        pgn_spiel_t geschrieben = zufallsspiel(start, seite, nummer, &zufall, &stellungen);
        const std::string text = pgn_schreiben(geschrieben);
        mit_fen += text.find("[FEN ") != std::string::npos;
        schwarz_zuerst += seite == schwarz && !stellungen.empty();

        std::vector<pgn_spiel_t> spiele;
        ASSERT_EQ(pgn_lesen(text, 0, &spiele), "") << text;
        ASSERT_EQ(spiele.size(), 1u);
        const pgn_spiel_t& sp = spiele[0];
        EXPECT_EQ(sp.tags, geschrieben.tags);
        EXPECT_EQ(sp.start, start);
        EXPECT_EQ(sp.am_zug, seite);
        EXPECT_EQ(sp.ergebnis, geschrieben.ergebnis);
        ASSERT_EQ(sp.zuege.size(), stellungen.size()) << text;
        // The moves read back are replayed from the start read back and compared with the boards
        // recorded while the game was made, so a wrong move shows up at its own index.
        brett_t b = sp.start;
        for (size_t i = 0; i < stellungen.size(); i++) {
            EXPECT_EQ(sp.zuege[i].zug, geschrieben.zuege[i].zug);
            EXPECT_EQ(sp.zuege[i].nummer, geschrieben.zuege[i].nummer);
            anwenden(&b, &sp.zuege[i].zug);
            EXPECT_EQ(b, stellungen[i]) << "game " << nr << " move " << i;
        }
        EXPECT_EQ(sp.ende, b);
        // Written again, it is the same text: export form, lines shorter than 80, and a move
        // never parted from its number.
        EXPECT_EQ(pgn_schreiben(sp), text);
        for (const std::string& zeile : zeilen(text)) {
            EXPECT_LT(zeile.size(), 80u) << zeile;
            // A full stop at the end of a line would be a move number cut off from its move.
            EXPECT_FALSE(!zeile.empty() && zeile.back() == '.') << zeile;
        }
        zuege += static_cast<int>(stellungen.size());
    }
    // Of the 150 games 75 start shuffled and 30 have black first; these bounds fail the test if
    // too few of them really exercised those cases.
    EXPECT_GT(zuege, 5000);
    EXPECT_GT(mit_fen, 50);
    EXPECT_GT(schwarz_zuerst, 10);
}

TEST(Notation, AFileIsReadAPieceAtATime) {
    newGame();
    std::mt19937 zufall(3);
    std::string datei;
    std::vector<std::vector<brett_t>> alle;
    for (int i = 0; i < 40; i++) {
        // The entry is added before the game is made, so that alle.back() is this game's own list
        // and alle[nr - 1] later holds the boards of game nr.
        alle.emplace_back();
        datei += pgn_schreiben(zufallsspiel(brett_start, weiss, 1, &zufall, &alle.back()));
    }
    // Pieces of 7 bytes at most, so that every token is split somewhere.
    size_t gelesen = 0;
    pgn_quelle_t quelle;
    quelle.nachlesen = [&](char* puffer, size_t n) {
        // Once the text is used up the remainder is 0, so the callback returns 0 and the reader
        // learns that nothing is left.
        const size_t k = std::min({n, size_t{7}, datei.size() - gelesen});
        std::memcpy(puffer, datei.data() + gelesen, k);
        gelesen += k;
        return static_cast<long>(k);
    };
    int spiele = 0;
    EXPECT_EQ(pgn_lesen(&quelle, 0,
                        [&](int nr, const pgn_spiel_t& sp) {
                            spiele = nr;
                            EXPECT_EQ(sp.zuege.size(), alle[nr - 1].size());
                            // A game of length 0 has no recorded board, and calling back() on an
                            // empty vector is undefined.
                            if (!alle[nr - 1].empty()) {
                                EXPECT_EQ(sp.ende, alle[nr - 1].back());
                            }
                            return true;
                        }),
              "");
    EXPECT_EQ(spiele, 40);
}
