// SPDX-License-Identifier: GPL-3.0-or-later
// The keys with the real pictures: the key cursor's walk over board and panel, the presses it
// makes, Escape, and that no pixel changes until a key is pressed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/board.h"
#include "engine/message.h"
#include "game/events.h"
#include "gfx/pump.h"
#include "gfx/video.h"
#include "gui/board_view.h"
#include "gui/geometry.h"
#include "gui/gui.h"
#include "gui/key_cursor.h"
#include "gui/startup.h"
#include "gui/ui_state.h"
#include "interface_test.h"

namespace {

class Keys : public InterfaceTest {
   protected:
    static void SetUpTestSuite() {
        InterfaceTest::SetUpTestSuite();
        // The dummy driver's own screen has 8 bits, where blending is not exact from one
        // drawing to the next; and it draws the pointer into the screen.
        Screen = Display = SDL_SetVideoMode(320, 240, 32, 0);
        ASSERT_NE(Screen, nullptr);
        SDL_ShowCursor(SDL_DISABLE);
    }
    void SetUp() override {
        InterfaceTest::SetUp();
        active_button = -1;
        zeiger_schalten(1);
        init_selected();
        init_key_cursor();
    }
};

// A key held down for n presses (SDL's repeats after the first), then let go.
void halten(SDLKey k, int n, SDLMod mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    for (int i = 0; i < n; i++) HandleEvents(&e);
    e.type = SDL_KEYUP;
    HandleEvents(&e);
}

void taste(SDLKey k, SDLMod mod = KMOD_NONE) {
    halten(k, 1, mod);
}

void tasten(std::initializer_list<SDLKey> ks) {
    for (SDLKey k : ks) taste(k);
}

// The pointer's left button pressed at (x, y).
void druck(int x, int y) {
    SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    HandleEvents(&e);
}

std::vector<Uint8> bildschirm() {
    const auto* p = static_cast<const Uint8*>(Screen->pixels);
    return {p, p + Screen->pitch * Screen->h};
}

// The screen pixels that differ from before lie inside r, and some do.
void nur_in(const std::vector<Uint8>& vorher, const SDL_Rect& r) {
    const std::vector<Uint8> jetzt = bildschirm();
    const int bpp = Screen->format->BytesPerPixel;
    bool anders = false;
    for (int y = 0; y < Screen->h; y++) {
        for (int x = 0; x < Screen->w; x++) {
            const size_t i = static_cast<size_t>(y * Screen->pitch + x * bpp);
            if (std::memcmp(&vorher[i], &jetzt[i], bpp) == 0) continue;
            anders = true;
            ASSERT_TRUE(x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) << x << "," << y;
        }
    }
    EXPECT_TRUE(anders);
}

struct stand {
    int slot, x, y;
    friend bool operator==(const stand&, const stand&) = default;
};
stand wo() {
    return {key_cursor_slot, key_cursor_x, key_cursor_y};
}

}  // namespace

TEST_F(Keys, NoPixelChangesUntilAKeyAndThePointerTakesTheCursorAway) {
    brett_anzeigen(1, 1);
    const std::vector<Uint8> ohne = bildschirm();
    taste(SDLK_a);  // no key of the game's
    taste(SDLK_LSHIFT);
    EXPECT_EQ(key_cursor_shown, 0);
    EXPECT_EQ(bildschirm(), ohne);

    taste(SDLK_UP);  // the first key shows the cursor where it is: on "start"
    EXPECT_EQ(key_cursor_shown, 1);
    EXPECT_EQ(key_cursor_slot, 5);
    nur_in(ohne, knopf_rect(5));

    druck(10, 230);  // a press that does nothing takes the cursor away
    EXPECT_EQ(key_cursor_shown, 0);
    EXPECT_EQ(bildschirm(), ohne);

    spiel = 1;
    init_selected();
    init_key_cursor();
    brett_anzeigen(1, 1);
    const std::vector<Uint8> spiel_ohne = bildschirm();
    taste(SDLK_RIGHT);  // on the preselected king, inside the selection marker
    nur_in(spiel_ohne, key_cursor_square_rect(4, 7));
}

TEST_F(Keys, ArrowsWalkTheBoardAndAcrossIntoThePanel) {
    spiel = 1;
    init_selected();
    init_key_cursor();
    struct schritt {
        std::vector<SDLKey> tasten;
        stand danach;
    };
    const schritt schritte[] = {
        {{SDLK_UP}, {0, 4, 7}},  // shown where it was
        {{SDLK_UP}, {0, 4, 6}},
        {{SDLK_LEFT, SDLK_LEFT, SDLK_LEFT, SDLK_LEFT, SDLK_LEFT}, {0, 0, 6}},
        {{SDLK_KP6, SDLK_KP8, SDLK_KP2, SDLK_KP4}, {0, 0, 6}},
        {std::vector<SDLKey>(7, SDLK_RIGHT), {0, 7, 6}},
        {{SDLK_RIGHT}, {4, 7, 6}},  // the button beside row 2: "change color"
        {{SDLK_RIGHT}, {4, 7, 6}},
        {std::vector<SDLKey>(5, SDLK_UP), {2, 7, 6}},  // "hint" is the game's first button
        {std::vector<SDLKey>(6, SDLK_DOWN), {6, 7, 6}},
        {{SDLK_LEFT}, {0, 7, 6}},  // back to the square it left from
        {{SDLK_DOWN, SDLK_DOWN}, {0, 7, 7}},
        {{SDLK_RIGHT}, {5, 7, 7}},
        {{SDLK_UP, SDLK_LEFT, SDLK_UP}, {0, 7, 6}},
        {std::vector<SDLKey>(8, SDLK_UP), {0, 7, 0}},
        {{SDLK_RIGHT}, {2, 7, 0}},
    };
    for (const auto& s : schritte) {
        for (SDLKey k : s.tasten) taste(k);
        EXPECT_EQ(wo(), s.danach) << s.danach.slot << " " << s.danach.x << "," << s.danach.y;
    }

    // In the menu the cursor stays on the panel, where presses mean something.
    spiel = 0;
    init_key_cursor();
    tasten({SDLK_LEFT, SDLK_LEFT, SDLK_RIGHT});
    EXPECT_EQ(key_cursor_slot, 5);
    tasten({SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP});
    EXPECT_EQ(key_cursor_slot, 1);
    tasten({SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN});
    EXPECT_EQ(key_cursor_slot, 6);
}

TEST_F(Keys, ReturnSpaceAndEnterPressLeftBackspaceRight) {
    taste(SDLK_UP);  // shown on "start"
    tasten({SDLK_UP, SDLK_UP, SDLK_UP});
    ASSERT_EQ(key_cursor_slot, 2);
    taste(SDLK_RETURN);
    EXPECT_EQ(tiefe, 1);
    taste(SDLK_BACKSPACE);
    EXPECT_EQ(tiefe, 0);
    taste(SDLK_BACKSPACE);  // wraps as the right button does
    EXPECT_EQ(tiefe, 6);
    taste(SDLK_KP_ENTER);
    EXPECT_EQ(tiefe, 0);
    taste(SDLK_SPACE);
    EXPECT_EQ(tiefe, 1);
    taste(SDLK_UP);
    taste(SDLK_BACKSPACE);  // the right button on "color" does nothing
    EXPECT_EQ(mensch, weiss);
    taste(SDLK_RETURN);
    EXPECT_EQ(mensch, schwarz);
}

TEST_F(Keys, AMoveWithKeysOnly) {
    spiel = 1;
    zug_t zug{-1, 0, 0, 0};
    zug_p = &zug;
    init_selected();
    init_key_cursor();
    tasten({SDLK_UP, SDLK_UP, SDLK_RETURN});  // shown on the king, up to the e-pawn, select it
    EXPECT_EQ(select_y, 6);
    EXPECT_EQ(fertig, 0);
    tasten({SDLK_UP, SDLK_UP, SDLK_UP, SDLK_RETURN});  // e5 is out of reach: nothing
    EXPECT_EQ(fertig, 0);
    tasten({SDLK_DOWN, SDLK_RETURN});
    EXPECT_EQ(fertig, 1);
    EXPECT_EQ(zug, (zug_t{4, 6, 4, 4}));
}

// The settings of a game's start, to which "main menu" goes back.
void spiel_mit_schnappschuss() {
    spiel = 1;
    merke_brett = brett_start;
    merke_computer = schwarz;
    merke_mensch = weiss;
    merke_mensch_farbe = 1;
    merke_tiefe = 2;
    merke_random_position = 0;
}

TEST_F(Keys, EscapePointsAtMainMenuInAGameAndAtExitInTheMenu) {
    spiel_mit_schnappschuss();
    brett[52] = 0;
    init_key_cursor();
    taste(SDLK_ESCAPE);  // the game goes on, hidden cursor or not
    EXPECT_EQ(spiel, 1);
    EXPECT_EQ(brett[52], 0);
    EXPECT_EQ(key_cursor_shown, 1);
    EXPECT_EQ(key_cursor_slot, 6);
    taste(SDLK_RETURN);  // "main menu", with the game's settings and the cursor on "start"
    EXPECT_EQ(spiel, 0);
    EXPECT_EQ(brett, brett_start);
    EXPECT_EQ(tiefe, 2);
    EXPECT_EQ(key_cursor_slot, 5);
    taste(SDLK_ESCAPE);  // in the menu: onto "exit", which only Return then presses
    EXPECT_EQ(key_cursor_slot, 6);
    EXPECT_EQ(spiel, 0);
}

TEST_F(Keys, KeysGoOnAndOffWithThePointer) {
    key_cursor_shown = 1;
    zeiger_schalten(0);
    EXPECT_EQ(SDL_EventState(SDL_MOUSEBUTTONDOWN, SDL_QUERY), SDL_IGNORE);
    EXPECT_FALSE(key_cursor_drawn());
    const int vorher = tiefe;
    tasten({SDLK_UP, SDLK_d, SDLK_RETURN});  // they reach the filter and do nothing
    EXPECT_EQ(key_cursor_slot, 5);
    EXPECT_EQ(tiefe, vorher);
    zeiger_schalten(1);
    EXPECT_TRUE(key_cursor_drawn());
    taste(SDLK_d);
    EXPECT_EQ(tiefe, vorher + 1);
}

TEST_F(Keys, OnlyAHeldArrowRepeats) {
    spiel = 1;
    init_selected();
    init_key_cursor();
    halten(SDLK_UP, 4);  // shown on the king, then three squares up
    EXPECT_EQ(wo(), (stand{0, 4, 4}));
    halten(SDLK_KP4, 3);
    EXPECT_EQ(wo(), (stand{0, 1, 4}));
    spiel = 0;
    tiefe = 2;
    key_cursor_shown = 0;
    init_key_cursor();
    halten(SDLK_UP, 3);  // shown on "start", then two buttons up
    ASSERT_EQ(key_cursor_slot, 3);
    halten(SDLK_UP, 1);
    halten(SDLK_RETURN, 5);  // one press of "difficulty", however long it is held
    EXPECT_EQ(tiefe, 3);
    halten(SDLK_d, 4);
    EXPECT_EQ(tiefe, 4);
    // A key let go while the window had not the keyboard counts as let go.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_d;
    HandleEvents(&e);
    e.type = SDL_ACTIVEEVENT;
    e.active.gain = 0;
    e.active.state = SDL_APPINPUTFOCUS;
    HandleEvents(&e);
    taste(SDLK_d);
    EXPECT_EQ(tiefe, 6);
}

TEST_F(Keys, LettersPressTheMenusButtons) {
    struct fall {
        SDLKey key;
        SDLMod mod;
        int tiefe, mensch, random, rules;
    };
    // From difficulty 2, white, standard, the board shown; each case on its own.
    const fall faelle[] = {
        {SDLK_c, KMOD_NONE, 2, schwarz, 0, 0}, {SDLK_d, KMOD_NONE, 3, weiss, 0, 0},
        {SDLK_d, KMOD_LSHIFT, 1, weiss, 0, 0}, {SDLK_d, KMOD_RSHIFT, 1, weiss, 0, 0},
        {SDLK_t, KMOD_NONE, 2, weiss, 1, 0},   {SDLK_r, KMOD_NONE, 2, weiss, 0, 1},
        {SDLK_h, KMOD_NONE, 2, weiss, 0, 0},   {SDLK_b, KMOD_NONE, 2, weiss, 0, 0},
        {SDLK_m, KMOD_NONE, 2, weiss, 0, 0},   {SDLK_d, KMOD_LCTRL, 2, weiss, 0, 0},
        {SDLK_n, KMOD_NONE, 2, weiss, 0, 0},
    };
    for (const fall& f : faelle) {
        SetUp();
        tiefe = 2;
        taste(f.key, f.mod);
        EXPECT_EQ(tiefe, f.tiefe) << f.key << " " << f.mod;
        EXPECT_EQ(mensch, f.mensch) << f.key << " " << f.mod;
        EXPECT_EQ(random_position, f.random) << f.key << " " << f.mod;
        EXPECT_EQ(rules, f.rules) << f.key << " " << f.mod;
        EXPECT_EQ(spiel, 0);
        EXPECT_EQ(key_cursor_shown, 0) << "a letter acts without showing the cursor";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(taste(SDLK_q), testing::ExitedWithCode(0), "");
}

TEST_F(Keys, LettersPressTheGamesButtons) {
    spiel_mit_schnappschuss();
    tiefe = 4;
    mensch_farbe = 1;
    // Letters of the menu's own mean nothing in a game; M goes back to the menu.
    tasten({SDLK_d, SDLK_t, SDLK_s, SDLK_q});
    EXPECT_EQ(spiel, 1);
    EXPECT_EQ(tiefe, 4);
    taste(SDLK_m);
    EXPECT_EQ(spiel, 0);
    EXPECT_EQ(tiefe, 2);
    // "back" with nothing recorded, as the button: nothing, and the pointer stays on.
    spiel_mit_schnappschuss();
    history[0].von_x = -1;
    taste(SDLK_b);
    EXPECT_EQ(spiel, 1);
    EXPECT_EQ(SDL_EventState(SDL_MOUSEBUTTONDOWN, SDL_QUERY), SDL_ENABLE);
    // "hint" and "change color" after the end of a game do nothing, as the buttons.
    end_game = 1;
    tasten({SDLK_h, SDLK_c});
    EXPECT_EQ(tip, 0);
    EXPECT_EQ(mensch, weiss);
}

TEST_F(Keys, APointerPressTakesTheCursorWhereItPressed) {
    spiel = 1;
    init_selected();
    init_key_cursor();
    taste(SDLK_UP);
    druck(15 + 2 * 25 + 3, 15 + 5 * 25 + 20);  // on c3
    EXPECT_EQ(key_cursor_shown, 0);
    EXPECT_EQ(wo(), (stand{0, 2, 5}));
    taste(SDLK_UP);  // shown there
    taste(SDLK_UP);
    EXPECT_EQ(wo(), (stand{0, 2, 4}));
    druck(300, 88 + 25 * 2 + 5);  // on "back", which has nothing to take back
    EXPECT_EQ(key_cursor_slot, 3);
    druck(300, 88 + 25 * 2 - 1);  // between two buttons: it stays
    EXPECT_EQ(key_cursor_slot, 3);
    druck(5, 230);  // below the board: it stays
    EXPECT_EQ(key_cursor_slot, 3);
    tasten({SDLK_DOWN, SDLK_DOWN});
    EXPECT_EQ(key_cursor_slot, 4);
}

TEST_F(Keys, ThePointersHighlightGivesWayToTheKeyCursor) {
    active_button = 3;  // the pointer on "type"
    brett_anzeigen(1, 1);
    const std::vector<Uint8> hell = bildschirm();
    active_button = -1;
    brett_anzeigen(1, 1);
    const std::vector<Uint8> ohne = bildschirm();
    active_button = 3;
    taste(SDLK_UP);  // the cursor on "start": "type" is not lit as well
    nur_in(ohne, knopf_rect(5));
    druck(10, 230);  // the pointer takes over again
    EXPECT_EQ(bildschirm(), hell);

    // A cursor on the board leaves the pointer's highlight alone.
    spiel = 1;
    init_selected();
    init_key_cursor();
    active_button = 4;
    taste(SDLK_UP);
    const std::vector<Uint8> brett_cursor = bildschirm();
    active_button = -1;
    brett_anzeigen(1, 1);
    nur_in(brett_cursor, knopf_rect(4));
}

TEST_F(Keys, F11DoesNothingWhereTheDisplayHasNoWindows) {
    brett_anzeigen(1, 1);
    const std::vector<Uint8> vorher = bildschirm();
    SDL_Surface* display = Display;
    zeiger_schalten(0);  // at any time, keys on or off
    taste(SDLK_F11);
    pump_events();
    zeiger_schalten(1);
    taste(SDLK_F11);
    pump_events();
    EXPECT_EQ(Display, display);
    EXPECT_EQ(bildschirm(), vorher);
}

TEST_F(Keys, TheFrameLeavesTheHintTextWhole) {
    spiel = 1;
    init_selected();
    init_key_cursor();
    std::snprintf(show_tip.data(), show_tip.size(), "%s", "Qd1-h5+ ");
    tip = 0;
    brett_anzeigen(1, 1);
    const std::vector<Uint8> ohne_text = bildschirm();
    tip = 1;
    brett_anzeigen(1, 1);
    const std::vector<Uint8> mit_text = bildschirm();
    tasten({SDLK_UP, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT});
    tasten({SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP});
    ASSERT_EQ(key_cursor_slot, 2);  // on "hint", whose text reaches past the button
    const std::vector<Uint8> mit_rahmen = bildschirm();
    const int bpp = Screen->format->BytesPerPixel;
    int text_pixel = 0;
    for (size_t i = 0; i + bpp <= mit_text.size(); i += bpp) {
        if (std::memcmp(&mit_text[i], &ohne_text[i], bpp) == 0) continue;
        text_pixel++;
        EXPECT_EQ(std::memcmp(&mit_rahmen[i], &mit_text[i], bpp), 0) << "pixel " << i / bpp;
    }
    EXPECT_GT(text_pixel, 0);
    tip = 0;
    show_tip[0] = '\0';
}
