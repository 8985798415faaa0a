// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's decisions with the real pictures: hit-testing, the commands' effects on
// the state, board presses, the emblem and the panel's texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/message.h"
#include "game/commands.h"
#include "game/events.h"
#include "game/hit_test.h"
#include "game/record.h"
#include "gui/board_view.h"
#include "gui/button_rows.h"
#include "gui/geometry.h"
#include "gui/panel.h"
#include "gui/pictures.h"
#include "gui/startup.h"
#include "gui/ui_state.h"
#include "interface_test.h"

namespace {

// The commands and queries tested here take little through their parameters and work mostly on
// global state such as spiel, brett, mensch and tiefe. A test therefore sets the globals its case
// depends on, makes the call and reads the globals or the answer back.
class Play : public InterfaceTest {};

// Flattens the panel's entries into strings of the form "x,y text", so that position, wording and
// order are compared in one go. Only the first n entries count, n being what panel_texte returns.
std::vector<std::string> texte(int modus) {
    panel_texte_t t;
    const int n = panel_texte(modus, &t);
    std::vector<std::string> v;
    for (int i = 0; i < n; i++) {
        v.push_back(std::to_string(t[i].x) + "," + std::to_string(t[i].y) + " " + t[i].text.data());
    }
    return v;
}

// Appends a record entry with a chosen text and score. The move itself stays e2-e4 whatever the
// text says, so this suits tests that look at the text or the score only.
void record_eintrag(const char* text, int punkte) {
    const zug_t z{4, 6, 4, 4};
    zug_lesbar_t t{};
    text_setzen(&t, text);
    history_anhaengen(&z, &t, punkte);
}

}  // namespace

TEST_F(Play, PanelRowsAndTheirEdges) {
    struct fall {
        int spiel, x, y, slot;  // slot 0: no button there
    };
    const fall faelle[] = {
        {0, 225, 99, 0},  {0, 226, 90, 1},  {0, 226, 88, 0},  {0, 226, 89, 1},
        {0, 270, 110, 0}, {0, 270, 124, 2}, {0, 314, 224, 6}, {0, 315, 224, 0},
        {1, 270, 100, 0}, {1, 270, 124, 2}, {1, 270, 224, 6}, {1, 270, 99, 0},
    };
    for (const auto& f : faelle) {
        spiel = f.spiel;
        const knopf_t* k = knopf_unter(f.x, f.y);
        EXPECT_EQ(k ? k->slot : 0, f.slot) << f.spiel << " " << f.x << "," << f.y;
    }
}

TEST_F(Play, BoardPressesMapToSquares) {
    struct fall {
        int x, y;
        bool treffer;
        int spalte, reihe;
    };
    const fall faelle[] = {
        {5, 5, true, 0, 0},     {15, 15, true, 0, 0},  {39, 40, true, 0, 1},
        {214, 214, true, 7, 7}, {120, 60, true, 4, 1},
    };
    for (const auto& f : faelle) {
        int s = -9, r = -9;
        ASSERT_TRUE(im_brettbereich(f.x, f.y));
        EXPECT_EQ(feld_unter(f.x, f.y, &s, &r), f.treffer);
        EXPECT_EQ(s, f.spalte);
        EXPECT_EQ(r, f.reihe);
    }
    EXPECT_FALSE(im_brettbereich(215, 100));
    EXPECT_FALSE(im_brettbereich(100, 215));
    // With squares narrower than the margin, a margin press would map to -1: ignored.
    SDL_Surface* echt = black;
    black = SDL_CreateRGBSurface(SDL_SWSURFACE, 10, 10, 32, 0, 0, 0, 0);
    int s, r;
    EXPECT_FALSE(feld_unter(4, 40, &s, &r));
    EXPECT_TRUE(feld_unter(40, 40, &s, &r));
    EXPECT_EQ(s, 2);
    SDL_FreeSurface(black);
    black = echt;
}

TEST_F(Play, MenuCommandsChangeTheSettings) {
    // One press swaps three globals together: mensch, computer and the sign in mensch_farbe. A
    // second press brings the first state back.
    button_color();
    EXPECT_EQ(mensch, schwarz);
    EXPECT_EQ(computer, weiss);
    EXPECT_EQ(mensch_farbe, -1);
    button_color();
    EXPECT_EQ(mensch, weiss);

    tiefe = 0;
    menu(270, 124, 0);  // the right button lowers: 0 wraps to 6
    EXPECT_EQ(tiefe, 6);
    menu(270, 124, 1);
    EXPECT_EQ(tiefe, 0);
    menu(270, 99, 0);  // the right button on "color" does nothing
    EXPECT_EQ(mensch, weiss);

    rules = 0;
    button_rules();
    EXPECT_EQ(rules, 1);
    button_difficulty(1);  // any setting leaves the rules page
    EXPECT_EQ(rules, 0);
}

TEST_F(Play, RandomBackRanksAndBackToStandard) {
    srand(7);
    button_random_position();
    EXPECT_EQ(random_position, 1);
    // Squares are numbered row by row from black's side, so 8 to 55 is everything between the two
    // back ranks and has to stay as in the standard start.
    for (int i = 8; i < 56; i++) EXPECT_EQ(brett[i], brett_start[i]) << i;
    std::vector<int> schwarz_reihe(brett.begin(), brett.begin() + 8);
    std::sort(schwarz_reihe.begin(), schwarz_reihe.end());
    // Sorting removes the random order and leaves the set of pieces: black's are negative, and the
    // pairs of -4, -3 and -2 must survive the shuffle.
    EXPECT_EQ(schwarz_reihe, (std::vector<int>{-6, -5, -4, -4, -3, -3, -2, -2}));
    button_random_position();
    EXPECT_EQ(random_position, 0);
    EXPECT_EQ(brett, brett_start);
    for (int i = 0; i < 1000; i++) {
        const int c = rowrandom();
        ASSERT_TRUE(c >= 0 && c <= 7);
    }
}

TEST_F(Play, BoardPressSelectsAndEntersLegalMoves) {
    spiel = 1;
    zug_t zug{-1, 0, 0, 0};
    // The entered move is delivered through zug_p, so it needs a target before the first press.
    zug_p = &zug;
    // Squares are given as column and row, the row counted from black's side: (4, 7) is e1, where
    // the human's king is selected to begin with.
    init_selected();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(select_x, 4);
    EXPECT_EQ(select_y, 7);
    mouse_click(4, 3);  // out of the king's reach: nothing
    EXPECT_EQ(fertig, 0);
    mouse_click(4, 6);  // own pawn: selected
    EXPECT_EQ(select_y, 6);
    mouse_click(4, 1);  // an opponent's piece out of reach: nothing
    EXPECT_EQ(fertig, 0);
    EXPECT_EQ(selected, 1);
    // The pawn on e2 can reach e4, so this press completes the move: fertig ends the human's turn,
    // the selection goes away and zug holds from and to.
    mouse_click(4, 4);
    EXPECT_EQ(fertig, 1);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(zug, (zug_t{4, 6, 4, 4}));
}

TEST_F(Play, MenuModeSelectsNothingButRemembersTheKing) {
    mensch = schwarz;
    spiel = 0;
    init_selected();
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(select_x, 4);
    EXPECT_EQ(select_y, 0);
    // Without a king on the board the remembered square falls back to (0, 0).
    brett.fill(0);
    init_selected();
    EXPECT_EQ(select_x, 0);
    EXPECT_EQ(select_y, 0);
}

TEST_F(Play, CommandsThatDoNothing) {
    spiel = 1;
    end_game = 1;
    button_tip();
    EXPECT_EQ(tip, 0);
    button_change_color();
    EXPECT_EQ(mensch, weiss);
    end_game = 0;
    // A von_x of -1 marks the end of the record, so in the first entry it means that no move has
    // been made.
    history[0].von_x = -1;
    button_back();  // an empty record: nothing to take back
    EXPECT_EQ(brett, brett_start);
}

TEST_F(Play, MainMenuRestoresTheSnapshot) {
    spiel = 1;
    merke_brett = brett_start;
    merke_computer = weiss;
    merke_mensch = schwarz;
    merke_mensch_farbe = -1;
    merke_tiefe = 3;
    merke_random_position = 0;
    // The live state is made to differ from the snapshot, here by removing the pawn on e2 (6 * 8 +
    // 4 = 52), so that the checks below can only pass if the snapshot is copied back.
    brett[52] = 0;
    mensch = weiss;
    tiefe = 5;
    tip = 1;
    text_setzen(&message, "you are white now");
    button_main_menu();
    EXPECT_EQ(spiel, 0);
    EXPECT_EQ(brett, brett_start);
    EXPECT_EQ(mensch, schwarz);
    EXPECT_EQ(computer, weiss);
    EXPECT_EQ(mensch_farbe, -1);
    EXPECT_EQ(tiefe, 3);
    EXPECT_EQ(tip, 0);
    EXPECT_STREQ(message.data(), "");
    EXPECT_EQ(selected, 0);
}

TEST_F(Play, EmblemTurnsRedOnlyWhileTheThreatenedHumanIsToMove) {
    brett.fill(0);
    brett[60] = 6;  // white king e1
    brett[4] = -4;  // black rook e8
    brett[7] = -6;  // black king h8
    fertig = 0;
    EXPECT_EQ(emblem(), atom_rot);
    fertig = 1;
    EXPECT_EQ(emblem(), atom);
    fertig = 0;
    brett[4] = 0;
    EXPECT_EQ(emblem(), atom);
}

TEST_F(Play, PanelTexts) {
    EXPECT_EQ(texte(0), (std::vector<std::string>{"235,90 color white", "235,115 difficulty 0",
                                                  "235,140 type standard", "235,165 rules",
                                                  "235,190 start", "235,215 exit"}));
    random_position = 1;
    mensch = schwarz;
    tiefe = 4;
    EXPECT_EQ(texte(0)[0], "235,90 color black");
    EXPECT_EQ(texte(0)[1], "235,115 difficulty 4");
    EXPECT_EQ(texte(0)[2], "235,140 type random");

    // A game with an empty record: "points" and "last" without values.
    history[0].von_x = -1;
    EXPECT_EQ(texte(1), (std::vector<std::string>{"235,65 points", "235,90 last", "235,115 hint",
                                                  "235,140 back", "235,165 change color",
                                                  "235,190 restart game", "235,215 main menu"}));
    // The last move with its score while the human is to move; a hint beside "hint".
    mensch_farbe = 1;
    tiefe = 2;
    // A value is listed right after its label and moves the later entries on by one, hence the odd
    // indices below. The score is not shown as stored: 190 in the record appears as 50.
    record_eintrag("Pe2-e4  ", 190);
    tip = 1;
    text_setzen(&show_tip, "Pd2-d4  ");
    const auto t = texte(1);
    EXPECT_EQ(t[1], "290,65 50");
    EXPECT_EQ(t[3], "290,90 Pe2-e4  ");
    EXPECT_EQ(t[5], "290,115 Pd2-d4  ");
    fertig = 1;  // the computer's turn: no score
    EXPECT_EQ(texte(1)[1], "235,90 last");
}

TEST_F(Play, MessageIsCentredOnTheBoard) {
    // The board's middle, from its squares.
    const SDL_Rect a8 = feld_rect(0, 0), h1 = feld_rect(7, 7);
    const int mitte_x = (a8.x + h1.x + h1.w) / 2, mitte_y = (a8.y + h1.y + h1.h) / 2;
    for (const char* text : {"", "...", "mate", "congratulation", "you are black now"}) {
        int x, y;
        message_position(text, &x, &y);
        // As drawn in the large font: its middle within a few pixels of the board's, whatever
        // its length.
        const int breite = TextWidth2(FontLarge, text);
        EXPECT_NEAR(x + breite / 2, mitte_x, 3) << text;
        EXPECT_NEAR(y + FontLarge->h / 2, mitte_y, 1) << text;
    }
}

TEST(HandleEvents, KeepsEveryEventForNow) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    EXPECT_EQ(HandleEvents(&e), 1);
}
