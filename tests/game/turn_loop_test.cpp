// SPDX-License-Identifier: GPL-3.0-or-later
// The turn loop against a scripted human: results, messages and the printed record.
#include "game/turn_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/message.h"
#include "engine/movegen.h"
#include "fake_gui.h"
#include "game/record.h"
#include "gui/ui_state.h"

TEST(TurnLoop, AGameEndsWithItsResultInTheRecordOnTheScreenAndHeard) {
    const struct {
        const char* name;
        const char* fen;
        farbname_t mensch_seite;
        int schwierigkeit;
        std::vector<zug_t> zuege;  // the human's; none when the computer ends the game first
        std::vector<std::string> im_record;
        std::vector<std::string> meldungen;
        int ende;  // heard: 1 a win, -1 a loss, 0 a draw
    } faelle[] = {
        {"the human blows up the computer's king",
         "k7/8/8/8/8/8/8/R3K3 w",
         weiss,
         0,
         {{0, 7, 0, 0}},
         {"\n human      : white\n difficulty : 0\n type       : standard\n"
          "    | white    | black   \n ---|----------+----------\n"
          "  1 | Ra1*a8++ |\n white wins!\n\n"},
         {"congratulation", "white wins!"},
         1},
        // The white king takes the pawn beside it and dies in its own blast.
        {"the human's king in its own blast",
         "7k/8/8/8/8/8/3p4/4K3 w",
         weiss,
         0,
         {{4, 7, 3, 6}},
         {" black wins!\n"},
         {"mate", "black wins!"},
         -1},
        {"both kings in one blast",
         "8/8/8/3k4/3pK3/8/8/7R w",
         weiss,
         0,
         {{4, 4, 3, 4}},
         {"Ke4*d4++ |\n draw!\n"},
         {"...", "draw!"},
         0},
        // White, the computer, moves first and blows up the black king at once.
        {"the computer moves first",
         "k7/8/8/8/8/8/8/R3K3 w",
         schwarz,
         2,
         {},
         {" human      : black\n difficulty : 2\n", "  1 | Ra1*a8++ |\n white wins!\n"},
         {"mate", "white wins!"},
         -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        spiel_aufstellen(f.fen, f.mensch_seite, f.schwierigkeit);
        if (!f.zuege.empty()) mensch_spielt(f.zuege);
        const std::string record = spielen(weiss);
        for (const std::string& teil : f.im_record) {
            EXPECT_NE(record.find(teil), std::string::npos) << record;
        }
        EXPECT_EQ(gesehene_meldungen, f.meldungen);
        EXPECT_EQ(gehoertes_ende, f.ende);
        EXPECT_EQ(end_game, 1);
        EXPECT_EQ(zeiger_an, 1);  // the panel answers after the end
        EXPECT_EQ(animierte_zuege, 1);
    }
    // The computer's winning move is rated as the end of the game.
    EXPECT_EQ(history[0].punkte, -10000);
}

TEST(TurnLoop, ChangeOfSidesLetsTheComputerPlayTheHumansSide) {
    spiel_aufstellen("k7/8/8/8/8/8/8/R3K3 w", weiss, 0);
    int wartezeiten = 0;
    mensch_handelt = [&] {
        if (wartezeiten++ == 0) seite_wechseln();  // as "change color" does
    };
    const std::string record = spielen(weiss);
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
