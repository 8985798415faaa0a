// SPDX-License-Identifier: GPL-3.0-or-later
// The keys with the real pictures: the key cursor's walk over board and panel, the presses it
// makes, Escape, and that no pixel changes until a key is pressed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "engine/board.h"
#include "engine/message.h"
#include "game/events.h"
#include "gfx/video.h"
#include "gui/board_view.h"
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

void taste(SDLKey k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    HandleEvents(&e);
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
stand wo() { return {key_cursor_slot, key_cursor_x, key_cursor_y}; }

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
    nur_in(ohne, key_cursor_button_rect(5));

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

TEST_F(Keys, EscapeLeavesAGameAndPointsAtExitInTheMenu) {
    spiel = 1;
    merke_brett = brett_start;
    merke_computer = schwarz;
    merke_mensch = weiss;
    merke_mensch_farbe = 1;
    merke_tiefe = 2;
    merke_random_position = 0;
    brett[52] = 0;
    init_key_cursor();
    taste(SDLK_ESCAPE);  // acts at once, hidden cursor or not
    EXPECT_EQ(spiel, 0);
    EXPECT_EQ(brett, brett_start);
    EXPECT_EQ(tiefe, 2);
    EXPECT_EQ(key_cursor_shown, 1);
    EXPECT_EQ(key_cursor_slot, 5);
    taste(SDLK_ESCAPE);  // in the menu: onto "exit", which only Return then presses
    EXPECT_EQ(key_cursor_slot, 6);
    EXPECT_EQ(spiel, 0);
}

TEST_F(Keys, KeysGoOnAndOffWithThePointer) {
    key_cursor_shown = 1;
    zeiger_schalten(0);
    EXPECT_EQ(SDL_EventState(SDL_KEYDOWN, SDL_QUERY), SDL_IGNORE);
    EXPECT_EQ(SDL_EventState(SDL_MOUSEBUTTONDOWN, SDL_QUERY), SDL_IGNORE);
    EXPECT_FALSE(key_cursor_drawn());
    zeiger_schalten(1);
    EXPECT_EQ(SDL_EventState(SDL_KEYDOWN, SDL_QUERY), SDL_ENABLE);
    EXPECT_TRUE(key_cursor_drawn());
}
