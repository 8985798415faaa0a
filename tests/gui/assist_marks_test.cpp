// SPDX-License-Identifier: GPL-3.0-or-later
// The marks of --assist against the rules engine's own answers: the targets a selected piece
// shows are exactly those the move test allows, and a capture's marks are what applying it
// destroys, over positions where it matters (a capture beside the own king, castling,
// promotion, a piece with no move).
#include "gui/assist_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/movegen.h"
#include "engine/notation/fen.h"

namespace {

// A square by its name, such as "e1".
int sq(const char* name) {
    return feld(name[0] - 'a', '8' - name[1]);
}

brett_t stellung(const char* fen) {
    init_umgebung();  // the blast areas that applying a capture reads
    fen_stellung_t s;
    const std::string fehler = fen_lesen(fen, &s);
    EXPECT_EQ(fehler, "") << fen;
    return s.brett;
}

// The squares carrying a mark.
std::vector<int> mit(const assist_marks_t& m, assist_mark_t mark) {
    std::vector<int> v;
    for (int s = 0; s < 64; s++) {
        if (m[s] & mark) v.push_back(s);
    }
    return v;
}

std::vector<int> felder(std::initializer_list<const char*> namen) {
    std::vector<int> v;
    for (const char* n : namen) v.push_back(sq(n));
    std::sort(v.begin(), v.end());
    return v;
}

struct fall_t {
    const char* was;
    const char* fen;
    farbname_t mensch;
    const char* auswahl;
    const char* zeiger;  // or null
    std::initializer_list<const char*> ruhig, schlag, blast, stirbt, koenig;
};

const fall_t faelle[] = {
    {"a capture beside the own king",
     "4k3/8/8/8/8/8/3p4/3QK3",
     weiss,
     "d1",
     "d2",
     {"c1", "b1", "a1", "c2", "b3", "a4", "e2", "f3", "g4", "h5"},
     {"d2"},
     {"c1", "d1", "e1", "c2", "d2", "e2", "c3", "d3", "e3"},
     {"d1", "d2", "e1"},
     {"e1"}},
    {"the king's own capture kills it",
     "4k3/8/8/8/8/8/4p3/4K3",
     weiss,
     "e1",
     "e2",
     {"d1", "f1", "d2", "f2"},
     {"e2"},
     {"d1", "e1", "f1", "d2", "e2", "f2", "d3", "e3", "f3"},
     {"e1", "e2"},
     {"e1"}},
    {"castling both ways",
     "4k3/8/8/8/8/8/8/R3K2R",
     weiss,
     "e1",
     "g1",
     {"d1", "f1", "d2", "e2", "f2", "g1", "c1"},
     {},
     {},
     {},
     {}},
    {"black castles, seen from black",
     "r3k2r/8/8/8/8/8/8/4K3",
     schwarz,
     "e8",
     "c8",
     {"d8", "f8", "d7", "e7", "f7", "g8", "c8"},
     {},
     {},
     {},
     {}},
    {"a pawn that promotes by a move or a capture",
     "r1n1k3/1P6/8/8/8/8/8/4K3",
     weiss,
     "b7",
     "c8",
     {"b8"},
     {"a8", "c8"},
     {"b8", "c8", "d8", "b7", "c7", "d7"},
     {"b7", "c8"},
     {}},
    {"a blocked pawn has no move",
     "4k3/8/8/8/8/4p3/4P3/4K3",
     weiss,
     "e2",
     "e3",
     {},
     {},
     {},
     {},
     {}},
    {"the pointer on a quiet target shows no explosion",
     "4k3/8/8/8/8/8/3p4/3QK3",
     weiss,
     "d1",
     "a4",
     {"c1", "b1", "a1", "c2", "b3", "a4", "e2", "f3", "g4", "h5"},
     {"d2"},
     {},
     {},
     {}},
    {"the enemy's king in the block is no warning",
     "8/8/8/8/8/8/2kp4/3QK3",
     weiss,
     "d1",
     "d2",
     {"c1", "b1", "a1", "e2", "f3", "g4", "h5"},
     {"c2", "d2"},
     {"c1", "d1", "e1", "c2", "d2", "e2", "c3", "d3", "e3"},
     {"c2", "d1", "d2", "e1"},
     {"e1"}},
};

}  // namespace

TEST(AssistMarks, TargetsAndExplosionsAreTheEnginesOwn) {
    for (const fall_t& f : faelle) {
        const brett_t b = stellung(f.fen);
        assist_marks_t m;
        assist_marks(b, nullptr, sq(f.auswahl), f.zeiger ? sq(f.zeiger) : -1, f.mensch, &m);
        EXPECT_EQ(mit(m, mark_quiet), felder(f.ruhig)) << f.was;
        EXPECT_EQ(mit(m, mark_capture), felder(f.schlag)) << f.was;
        EXPECT_EQ(mit(m, mark_blast), felder(f.blast)) << f.was;
        EXPECT_EQ(mit(m, mark_dies), felder(f.stirbt)) << f.was;
        EXPECT_EQ(mit(m, mark_own_king), felder(f.koenig)) << f.was;
        EXPECT_TRUE(mit(m, assist_mark_t(mark_last | mark_blasted)).empty()) << f.was;
    }
}

// Every piece of every case position, every square under the pointer: a target is marked
// exactly when the move test allows it, as a capture exactly when an enemy stands there, and
// a capture's dying pieces are the squares that applying it empties.
TEST(AssistMarks, EverySelectionAgreesWithTheMoveTest) {
    for (const fall_t& f : faelle) {
        const brett_t b = stellung(f.fen);
        for (int von = 0; von < 64; von++) {
            if (b[von] == 0) continue;
            for (int ziel = 0; ziel < 64; ziel++) {
                assist_marks_t m;
                assist_marks(b, nullptr, von, ziel, f.mensch, &m);
                const bool erlaubt = legal(von % 8, von / 8, ziel % 8, ziel / 8, &b) == 1;
                const bool feind = b[ziel] * b[von] < 0;
                EXPECT_EQ((m[ziel] & (mark_quiet | mark_capture)) != 0, erlaubt)
                    << f.fen << " " << von << " " << ziel;
                EXPECT_EQ((m[ziel] & mark_capture) != 0, erlaubt && feind) << f.fen;
                brett_t danach = b;
                const zug_t z{von % 8, von / 8, ziel % 8, ziel / 8};
                if (erlaubt) anwenden(&danach, &z);  // only moves the rules allow are applied
                for (int s = 0; s < 64; s++) {
                    const bool stirbt = erlaubt && feind && b[s] != 0 && danach[s] == 0;
                    EXPECT_EQ((m[s] & mark_dies) != 0, stirbt)
                        << f.fen << " " << von << ">" << ziel << " @" << s;
                }
            }
        }
    }
}

TEST(AssistMarks, TheLastMoveAndTheBlockItsCaptureCleared) {
    // A quiet move: its two squares. The pawn stands on e4.
    const brett_t ruhig = stellung("4k3/8/8/8/4P3/8/8/4K3");
    const zug_t e2e4{4, 6, 4, 4};
    assist_marks_t m;
    assist_marks(ruhig, &e2e4, -1, -1, weiss, &m);
    EXPECT_EQ(mit(m, mark_last), felder({"e2", "e4"}));
    EXPECT_TRUE(mit(m, mark_blasted).empty());
    // A capture on d5 from d1: the target is empty afterwards, and the block around it is
    // the one the explosion cleared (the board's edge cuts it on a1).
    const brett_t nach = stellung("4k3/8/8/8/8/8/8/4K3");
    const zug_t d1d5{3, 7, 3, 3};
    assist_marks(nach, &d1d5, -1, -1, weiss, &m);
    EXPECT_EQ(mit(m, mark_last), felder({"d1", "d5"}));
    EXPECT_EQ(mit(m, mark_blasted), felder({"c4", "d4", "e4", "c5", "d5", "e5", "c6", "d6", "e6"}));
    const zug_t b1a1{1, 7, 0, 7};
    assist_marks(nach, &b1a1, -1, -1, weiss, &m);
    EXPECT_EQ(mit(m, mark_blasted), felder({"a1", "b1", "a2", "b2"}));
}
