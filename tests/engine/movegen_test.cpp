// SPDX-License-Identifier: GPL-3.0-or-later
// The quiet and capture lists of single pieces, the legality test and line appending.
#include "engine/movegen.h"

#include <gtest/gtest.h>

#include "engine/board.h"
#include "test_util.h"

namespace {

// Checks what a single piece may do on a given board, which need not hold any king. erlaubte_zuege
// splits the targets into a quiet and a capture list, each closed by an end mark, and the rows
// compare both with their order. legal answers 1 or 0 for one origin and target, and zug_anhaengen
// extends a line of moves whose end is an entry with von_x -1.
struct fall {
    const char* name;
    brett_t brett;
    int x, y;
    std::vector<int> ruhig;
    std::vector<int> schlag;
};

}  // namespace

// The castling rows rest on the board alone: king and rook of one colour on their home squares,
// with the squares between them empty. A knight on b1 stops the long side although the king would
// land on c1.
TEST(ErlaubteZuege, ListsInTheirFixedOrder) {
    const brett_t start = stellung("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    // Rays are listed direction by direction, nearest square first: a rook goes up, right, down,
    // left; a bishop up right, down right, up left, down left; the queen takes the diagonals
    // before the straight lines. A king's squares follow the order of the neighbour table, then
    // comes castling, to the right before the left.
    const fall faelle[] = {
        {"start pawn", start, 0, 6, felder({{0, 5}, {0, 4}}), {}},
        {"pawn blocked", stellung({{0, 6, 1}, {0, 5, -3}}), 0, 6, {}, {}},
        {"pawn double blocked", stellung({{0, 6, 1}, {0, 4, -3}}), 0, 6, felder({{0, 5}}), {}},
        {"pawn captures right then left", stellung({{3, 3, 1}, {4, 2, -3}, {2, 2, -3}}), 3, 3,
         felder({{3, 2}}), felder({{4, 2}, {2, 2}})},
        {"pawn never captures ahead", stellung({{3, 3, 1}, {3, 2, -3}}), 3, 3, {}, {}},
        {"black pawn on last row", stellung({{7, 7, -1}}), 7, 7, {}, {}},
        {"white pawn on row 0", stellung({{0, 0, 1}}), 0, 0, {}, {}},
        {"pawn on own back row steps once", stellung({{2, 7, 1}}), 2, 7, felder({{2, 6}}), {}},
        {"black pawn", stellung({{3, 1, -1}, {2, 2, 3}}), 3, 1, felder({{3, 2}, {3, 3}}),
         felder({{2, 2}})},
        {"knight corner", stellung({{0, 0, 3}}), 0, 0, felder({{2, 1}, {1, 2}}), {}},
        {"knight centre",
         stellung({{3, 3, 3}}),
         3,
         3,
         felder({{5, 2}, {5, 4}, {4, 1}, {4, 5}, {1, 2}, {1, 4}, {2, 1}, {2, 5}}),
         {}},
        {"bishop centre",
         stellung({{3, 3, 2}}),
         3,
         3,
         felder({{4, 2},
                 {5, 1},
                 {6, 0},
                 {4, 4},
                 {5, 5},
                 {6, 6},
                 {7, 7},
                 {2, 2},
                 {1, 1},
                 {0, 0},
                 {2, 4},
                 {1, 5},
                 {0, 6}}),
         {}},
        {"rook centre",
         stellung({{3, 3, 4}}),
         3,
         3,
         felder({{3, 2},
                 {3, 1},
                 {3, 0},
                 {4, 3},
                 {5, 3},
                 {6, 3},
                 {7, 3},
                 {3, 4},
                 {3, 5},
                 {3, 6},
                 {3, 7},
                 {2, 3},
                 {1, 3},
                 {0, 3}}),
         {}},
        {"queen corner",
         stellung({{0, 0, 5}}),
         0,
         0,
         felder({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7},
                 {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0},
                 {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}}),
         {}},
        {"rays stop at own and enemy pieces", stellung({{3, 3, 4}, {3, 1, 1}, {5, 3, -1}}), 3, 3,
         felder({{3, 2}, {4, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {2, 3}, {1, 3}, {0, 3}}),
         felder({{5, 3}})},
        {"king centre",
         stellung({{3, 3, 6}}),
         3,
         3,
         felder({{4, 3}, {4, 2}, {4, 4}, {2, 3}, {2, 2}, {2, 4}, {3, 4}, {3, 2}}),
         {}},
        {"king captures next to itself", stellung({{3, 3, 6}, {4, 2, -1}}), 3, 3,
         felder({{4, 3}, {4, 4}, {2, 3}, {2, 2}, {2, 4}, {3, 4}, {3, 2}}), felder({{4, 2}})},
        {"castling both ways",
         stellung({{4, 7, 6}, {0, 7, 4}, {7, 7, 4}}),
         4,
         7,
         felder({{5, 7}, {5, 6}, {3, 7}, {3, 6}, {4, 6}, {6, 7}, {2, 7}}),
         {}},
        {"no castling to an enemy rook",
         stellung({{4, 7, 6}, {0, 7, 4}, {7, 7, -4}}),
         4,
         7,
         felder({{5, 7}, {5, 6}, {3, 7}, {3, 6}, {4, 6}, {2, 7}}),
         {}},
        {"no castling over a knight",
         stellung({{4, 7, 6}, {0, 7, 4}, {7, 7, 4}, {1, 7, 3}}),
         4,
         7,
         felder({{5, 7}, {5, 6}, {3, 7}, {3, 6}, {4, 6}, {6, 7}}),
         {}},
        {"black castles on row 0",
         stellung({{4, 0, -6}, {7, 0, -4}}),
         4,
         0,
         felder({{5, 0}, {5, 1}, {3, 0}, {3, 1}, {4, 1}, {6, 0}}),
         {}},
        {"empty square", stellung({{0, 0, 6}}), 4, 4, {}, {}},
    };
    for (const auto& f : faelle) {
        feldliste_t refz, refs;
        // No square has the number 99, so this value shows which entries were written: with two
        // quiet moves, entries 0 and 1 hold them, entry 2 holds the end mark, and entry 3 must
        // still be 99.
        refz.fill(99);
        refs.fill(99);
        erlaubte_zuege(f.x, f.y, &f.brett, &refz, &refs);
        EXPECT_EQ(liste(refz.data()), f.ruhig) << f.name;
        EXPECT_EQ(liste(refs.data()), f.schlag) << f.name;
        // Nothing is written past the end marks.
        EXPECT_EQ(refz[f.ruhig.size() + 1], 99) << f.name;
        EXPECT_EQ(refs[f.schlag.size() + 1], 99) << f.name;
    }
}

TEST(Legal, CapturesCastlingOwnPiecesAndEmptyOrigin) {
    // The king on e1 stands beside a black bishop on d2 and behind its own pawn on e2. Taking on
    // d2 counts as legal although a capturing king goes up with the blast.
    const brett_t b = stellung({{4, 7, 6}, {7, 7, 4}, {4, 6, 1}, {3, 6, -2}});
    EXPECT_EQ(legal(4, 7, 3, 6, &b), 1);  // capture target
    EXPECT_EQ(legal(4, 7, 6, 7, &b), 1);  // castling target
    EXPECT_EQ(legal(4, 7, 4, 6, &b), 0);  // own pawn
    EXPECT_EQ(legal(4, 7, 4, 5, &b), 0);  // out of reach
    EXPECT_EQ(legal(2, 2, 2, 3, &b), 0);  // empty origin
}

TEST(ZugAnhaengen, WritesAtTheEndAndMovesTheMark) {
    linie_t linie;
    linie.fill({7, 7, 7, 7});
    // An empty line is one whose first entry carries the mark, so the mark has to be set before
    // the first append.
    linie[0].von_x = -1;
    const zug_t a{1, 2, 3, 4}, b{5, 6, 7, 0};
    zug_anhaengen(linie.data(), &a);
    EXPECT_EQ(linie[0], a);
    EXPECT_EQ(linie[1].von_x, -1);
    zug_anhaengen(linie.data(), &b);
    EXPECT_EQ(linie[1], b);
    EXPECT_EQ(linie[2].von_x, -1);
    // After two moves the mark sits in entry 2; the 7 still in entry 3 shows that the append
    // stopped there.
    EXPECT_EQ(linie[3].von_x, 7);
}
