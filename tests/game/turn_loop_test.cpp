// SPDX-License-Identifier: GPL-3.0-or-later
// The turn loop against a scripted human: results, messages and the printed record.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/message.h"
#include "engine/movegen.h"
#include "game/record.h"
#include "game/turn_loop.h"
#include "fake_gui.h"
#include "gui/ui_state.h"

// The basic shape of these tests: set up a position, script the human's moves as from-column,
// from-row, to-column, to-row with rows counted from black's side, and let spielen run the game to
// its end and return the printed record. Here {0, 7, 0, 0} is the rook going from a1 to a8.
TEST(TurnLoop, HumanBlowsUpTheComputersKing) {
    spiel_aufstellen("k7/8/8/8/8/8/8/R3K3 w", weiss, 0);
    mensch_spielt({{0, 7, 0, 0}});
    const std::string record = spielen(weiss);
    EXPECT_EQ(record,
              "\n human      : white\n difficulty : 0\n type       : standard\n"
              "    | white    | black   \n ---|----------+----------\n"
              "  1 | Ra1*a8++ |\n white wins!\n\n");
    // Two messages close a game: first a verdict for the human ("congratulation", "mate" or "..."
    // for a draw), then the result by colour.
    EXPECT_EQ(gesehene_meldungen, (std::vector<std::string>{"congratulation", "white wins!"}));
    // The sign is seen from the human's side, not white's: 1 for a win, -1 for a loss, 0 for a
    // draw.
    EXPECT_EQ(gehoertes_ende, 1);
    EXPECT_EQ(end_game, 1);
    EXPECT_EQ(zeiger_an, 1);  // the panel answers after the end
    EXPECT_EQ(animierte_zuege, 1);
}

TEST(TurnLoop, OwnKingBlownUpLetsTheComputerWin) {
    // The white king takes the pawn beside it and dies in its own blast.
    spiel_aufstellen("7k/8/8/8/8/8/3p4/4K3 w", weiss, 0);
    mensch_spielt({{4, 7, 3, 6}});
    const std::string record = spielen(weiss);
    EXPECT_NE(record.find(" black wins!\n"), std::string::npos) << record;
    EXPECT_EQ(gesehene_meldungen, (std::vector<std::string>{"mate", "black wins!"}));
    EXPECT_EQ(gehoertes_ende, -1);
}

TEST(TurnLoop, BothKingsInOneBlastIsADraw) {
    spiel_aufstellen("8/8/8/3k4/3pK3/8/8/7R w", weiss, 0);
    // The king on e4 takes the pawn on d4. The black king on d5 stands next to that square, so the
    // blast removes both kings and neither side can be the winner.
    mensch_spielt({{4, 4, 3, 4}});
    const std::string record = spielen(weiss);
    EXPECT_NE(record.find("Ke4*d4++ |\n draw!\n"), std::string::npos) << record;
    EXPECT_EQ(gesehene_meldungen, (std::vector<std::string>{"...", "draw!"}));
    EXPECT_EQ(gehoertes_ende, 0);
}

TEST(TurnLoop, ComputerMovesFirstWhenTheHumanPlaysBlack) {
    // White (the computer) blows up the black king at once.
    spiel_aufstellen("k7/8/8/8/8/8/8/R3K3 w", schwarz, 2);
    const std::string record = spielen(weiss);
    EXPECT_NE(record.find(" human      : black\n difficulty : 2\n"), std::string::npos);
    EXPECT_NE(record.find("  1 | Ra1*a8++ |\n white wins!\n"), std::string::npos) << record;
    EXPECT_EQ(gesehene_meldungen, (std::vector<std::string>{"mate", "white wins!"}));
    EXPECT_EQ(gehoertes_ende, -1);  // white won, and the human plays black
    // The score is stored with the move. It is negative here although white, who made the move,
    // wins.
    EXPECT_EQ(history[0].punkte, -10000);
}

TEST(TurnLoop, ChangeOfSidesLetsTheComputerPlayTheHumansSide) {
    spiel_aufstellen("k7/8/8/8/8/8/8/R3K3 w", weiss, 0);
    int wartezeiten = 0;
    // Called while the loop waits for the human. Only the first call acts, since a second swap
    // would hand white back to the human.
    mensch_handelt = [&] {
        if (wartezeiten++ > 0) return;
        // What "change color" does: the human takes black, the turn ends without a move.
        computer = -computer;
        mensch = -mensch;
        mensch_farbe = -mensch_farbe;
        fertig = 1;
    };
    const std::string record = spielen(weiss);
    // The last move came from the computer, and it is the first one in the record: the turn that
    // ended by changing sides left no entry.
    EXPECT_EQ(letzter_zug_mensch, 0);
    EXPECT_NE(record.find(" human      : black\n"), std::string::npos);
    EXPECT_NE(record.find("  1 | Ra1*a8++ |\n white wins!\n"), std::string::npos) << record;
}

TEST(TurnLoop, ASideWithoutMovesEndsTheGameAsADraw) {
    // White's king is walled in by its own pawns, which are all blocked by each other.
    spiel_aufstellen("PP6/PP6/PP6/PP6/PP6/PP6/PP6/KP5k w", weiss, 0);
    const std::string record = spielen(weiss);
    EXPECT_NE(record.find(" draw!\n"), std::string::npos) << record;
    // The draw is declared before anything is recorded, so the table stays empty.
    EXPECT_EQ(history_anzahl(), 0);
}

TEST(TurnLoop, AFullRecordEndsTheGameWithoutWritingPastIt) {
    spiel_aufstellen("k7/8/8/8/8/8/8/R3K3 w", weiss, 0);
    // Fills every entry but the last, which has to stay free for the end mark. The text is eight
    // characters and its terminator, hence the 9.
    for (int i = 0; i < history_laenge - 1; i++) {
        history[i] = {0, 0, 0, 1, {}, 0};
        std::snprintf(history[i].zuglesbar.data(), 9, "Ra1-a2  ");
    }
    history[history_laenge - 1].von_x = -1;
    mensch_spielt({{0, 7, 0, 0}});
    const std::string record = spielen(weiss);
    EXPECT_EQ(history_anzahl(), history_laenge - 1);
    EXPECT_NE(record.find("256 | Ra1-a2   |\n draw!\n"), std::string::npos);
}

TEST(Record, ThreeMovesPrintTwoLines) {
    newGame();
    // Each text is padded to eight characters, which keeps the columns of the table aligned.
    const char* texte[] = {"Pe2-e4  ", "Pe7-e5  ", "Qd1-h5+ "};
    for (int i = 0; i < 3; i++) {
        const zug_t z{0, 0, 0, 0};
        zug_lesbar_t t{};
        std::snprintf(t.data(), t.size(), "%s", texte[i]);
        ASSERT_TRUE(history_anhaengen(&z, &t, 0));
    }
    char puffer[512] = {};
    std::FILE* f = fmemopen(puffer, sizeof puffer, "w");
    history_drucken(f, -1, 3, 1, "black wins!");
    // The stream is buffered, so the text is certain to be in puffer only after closing.
    std::fclose(f);
    EXPECT_STREQ(puffer,
                 "\n human      : black\n difficulty : 3\n type       : random\n"
                 "    | white    | black   \n ---|----------+----------\n"
                 "  1 | Pe2-e4   | Pe7-e5  \n  2 | Qd1-h5+  |\n black wins!\n\n");
}

TEST(TurnLoop, AGameBlackOpensLeavesWhitesFirstPlaceEmpty) {
    spiel_aufstellen("K7/8/8/8/8/8/8/r3k3 b", schwarz, 0);
    farbe = schwarz;  // the start position has black to move
    mensch_spielt({{0, 7, 0, 0}});
    const std::string record = spielen(schwarz);
    // farbe is a global that outlives this test, so white is put back for the tests that follow.
    farbe = weiss;
    EXPECT_NE(record.find(" ---|----------+----------\n  1 |          | Ra1*a8++\n black wins!\n"),
              std::string::npos)
        << record;
}
