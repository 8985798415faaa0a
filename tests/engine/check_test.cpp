// SPDX-License-Identifier: GPL-3.0-or-later
// King danger and move notation.
#include "engine/check.h"

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/notation/move_text.h"
#include "test_util.h"

namespace {

// Tests king danger and the move text that marks it. im_schach answers -1 if the given side has no
// king, 1 if the enemy has a capture whose blast takes that king without also taking his own, and
// otherwise 0; with 1 it hands back the capture. zuglesbar_func turns a move into text and must
// leave the board as it was.
struct fall {
    const char* name;
    brett_t brett;
    int antwort;
    zug_t zug;  // expected capture when the answer is 1
};

}  // namespace

TEST(ImSchach, FindsTheFirstCaptureThatBlowsUpTheKing) {
    // These coordinates lie off the board, so rows that expect them show that im_schach left the
    // move untouched when its answer was not 1.
    const zug_t unberuehrt{9, 9, 9, 9};
    // In the fourth row the rook's capture on e2 would reach the white king on e1 but also the
    // black one on d3, so the answer is 0; in the third row the black king is on a5 and the same
    // capture gives 1.
    const fall faelle[] = {
        {"no white king", stellung({{4, 0, -6}, {0, 0, -4}}), -1, unberuehrt},
        {"rook on the king", stellung({{4, 7, 6}, {4, 0, -4}, {0, 3, -6}}), 1, {4, 0, 4, 7}},
        {"rook on the pawn beside the king",
         stellung({{4, 7, 6}, {4, 6, 1}, {4, 0, -4}, {0, 3, -6}}),
         1,
         {4, 0, 4, 6}},
        {"own king in the blast does not count",
         stellung({{4, 7, 6}, {4, 6, 1}, {4, 0, -4}, {3, 5, -6}}), 0, unberuehrt},
        {"attacker without a king", stellung({{1, 1, 6}, {0, 0, 2}, {7, 0, -4}}), 1, {7, 0, 0, 0}},
        {"quiet threats do not count", stellung({{4, 7, 6}, {0, 0, -4}, {7, 0, -6}}), 0,
         unberuehrt},
    };
    for (const auto& f : faelle) {
        zug_t zug = unberuehrt;
        EXPECT_EQ(im_schach(weiss, &f.brett, &zug), f.antwort) << f.name;
        EXPECT_EQ(zug, f.zug) << f.name;
    }
}

TEST(Zuglesbar, EightCharactersWithDangerMarks) {
    const brett_t start = stellung("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    struct nfall {
        const char* name;
        brett_t brett;
        zug_t zug;
        farbname_t seite;
        const char* text;
    };
    // Piece letter, two squares and the sign between them take six characters, and the last two
    // hold the marks: ++ when the enemy king goes, + and a blank for a threat, otherwise two
    // blanks.
    const nfall faelle[] = {
        {"quiet pawn", start, {4, 6, 4, 4}, weiss, "Pe2-e4  "},
        {"knight", start, {6, 0, 5, 2}, schwarz, "Ng8-f6  "},
        {"capture destroys the king",
         stellung({{7, 3, 5}, {5, 1, -1}, {4, 0, -6}, {4, 7, 6}}),
         {7, 3, 5, 1},
         weiss,
         "Qh5*f7++"},
        {"threat", stellung({{0, 0, 4}, {4, 2, -6}, {4, 7, 6}}), {0, 0, 4, 0}, weiss, "Ra8-e8+ "},
        {"castling as a king move",
         stellung({{4, 7, 6}, {7, 7, 4}, {4, 0, -6}}),
         {4, 7, 6, 7},
         weiss,
         "Ke1-g1  "},
        {"promotion keeps the pawn letter",
         stellung({{0, 1, 1}, {7, 7, 6}, {7, 5, -6}}),
         {0, 1, 0, 0},
         weiss,
         "Pa7-a8  "},
        {"both kings go",
         stellung({{3, 3, 2}, {4, 4, -1}, {5, 5, 6}, {4, 5, -6}}),
         {3, 3, 4, 4},
         weiss,
         "Bd5*e4++"},
    };
    for (const auto& f : faelle) {
        const brett_t vorher = f.brett;
        zug_lesbar_t text;
        zuglesbar_func(&f.zug, f.seite, &f.brett, &text);
        EXPECT_STREQ(text.data(), f.text) << f.name;
        EXPECT_EQ(f.brett, vorher) << f.name;
    }
    zug_lesbar_t text;
    text.fill('x');
    const zug_t kein{-1, 0, 0, 0};
    zuglesbar_func(&kein, weiss, &start, &text);
    EXPECT_STREQ(text.data(), "");
}
