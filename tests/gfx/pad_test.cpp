// SPDX-License-Identifier: GPL-3.0-or-later
// A pad's presses as the keys the filter sees: this program stands in for SDL's joystick
// calls and its clock (its own definitions win over the library's), so that a pad's state
// and the time are set by each test.
#include "gfx/pad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/pump.h"

namespace {

struct fake_pad_t {
    Sint16 axis[2];
    Uint8 hat;
    Uint8 button[16];
};

fake_pad_t fake[2] = {};
int fake_pads = 1;  // how many SDL reports: a browser reports a pad late
char handles[2];
Uint32 now = 1000;

int index_of(SDL_Joystick* j) {
    for (int i = 0; i < 2; i++) {
        if (j == reinterpret_cast<SDL_Joystick*>(&handles[i])) return i;
    }
    return -1;
}

// The keys the filter was handed, as "+Up", "-Up", "+Return" ...
std::vector<std::string> seen;

std::string name(SDLKey key) {
    switch (key) {
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_RETURN:
            return "Return";
        case SDLK_BACKSPACE:
            return "BackSpace";
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_F11:
            return "F11";
        default:
            return "?";
    }
}

int record(const SDL_Event* e) {
    if (e->type == SDL_KEYDOWN || e->type == SDL_KEYUP) {
        seen.push_back((e->type == SDL_KEYDOWN ? "+" : "-") + name(e->key.keysym.sym));
    }
    return 0;  // nothing queued
}

// The presses seen (the releases only checked to follow them at once).
std::vector<std::string> presses() {
    std::vector<std::string> p;
    for (size_t i = 0; i < seen.size(); i++) {
        if (seen[i][0] != '+') continue;
        EXPECT_TRUE(i + 1 < seen.size() && seen[i + 1] == "-" + seen[i].substr(1))
            << "a press without its release: " << seen[i];
        p.push_back(seen[i].substr(1));
    }
    seen.clear();
    return p;
}

using keys = std::vector<std::string>;

// Pumps every 10 ms for ms milliseconds, as the waits do.
void run(Uint32 ms) {
    for (Uint32 t = 0; t < ms; t += 10) {
        now += 10;
        pad_pump();
    }
}

void start() {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    SDL_SetEventFilter(record);
    pad_start();
    pad_pump();
}

}  // namespace

extern "C" {
Uint32 SDL_GetTicks(void) {
    return now;
}
int SDL_NumJoysticks(void) {
    return fake_pads;
}
SDL_Joystick* SDL_JoystickOpen(int i) {
    return i >= 0 && i < fake_pads ? reinterpret_cast<SDL_Joystick*>(&handles[i]) : nullptr;
}
int SDL_JoystickNumAxes(SDL_Joystick* j) {
    return index_of(j) >= 0 ? 2 : 0;
}
int SDL_JoystickNumHats(SDL_Joystick* j) {
    return index_of(j) >= 0 ? 1 : 0;
}
int SDL_JoystickNumButtons(SDL_Joystick* j) {
    return index_of(j) >= 0 ? 16 : 0;
}
void SDL_JoystickUpdate(void) {}
Sint16 SDL_JoystickGetAxis(SDL_Joystick* j, int a) {
    const int i = index_of(j);
    return i >= 0 && a >= 0 && a < 2 ? fake[i].axis[a] : 0;
}
Uint8 SDL_JoystickGetHat(SDL_Joystick* j, int h) {
    const int i = index_of(j);
    return i >= 0 && h == 0 ? fake[i].hat : 0;
}
Uint8 SDL_JoystickGetButton(SDL_Joystick* j, int b) {
    const int i = index_of(j);
    return i >= 0 && b >= 0 && b < 16 ? fake[i].button[b] : 0;
}
}

namespace {

TEST(Pad, AHeldDirectionRepeatsAsAHeldKeyAndStopsWhenLetGo) {
    start();
    fake[0].hat = SDL_HAT_UP;
    run(10);
    EXPECT_EQ(presses(), keys{"Up"});
    run(SDL_DEFAULT_REPEAT_DELAY - 20);
    EXPECT_EQ(presses(), keys{});  // not before the delay
    run(20 + 2 * SDL_DEFAULT_REPEAT_INTERVAL);
    EXPECT_EQ(presses(), keys(3, "Up"));  // then at the key's rate
    fake[0].hat = SDL_HAT_CENTERED;
    run(1000);
    EXPECT_EQ(presses(), keys{});
}

TEST(Pad, EveryKindOfDirectionIsAnArrow) {
    start();
    struct fall_t {
        void (*set)(bool down);
        const char* key;
    };
    const fall_t faelle[] = {
        {[](bool d) { fake[0].hat = d ? SDL_HAT_RIGHT : 0; }, "Right"},
        {[](bool d) { fake[0].hat = d ? SDL_HAT_LEFT : 0; }, "Left"},
        {[](bool d) { fake[0].axis[0] = d ? 32767 : 0; }, "Right"},
        {[](bool d) { fake[0].axis[0] = d ? -32768 : 0; }, "Left"},
        {[](bool d) { fake[0].axis[1] = d ? -32768 : 0; }, "Up"},
        {[](bool d) { fake[0].axis[1] = d ? 32767 : 0; }, "Down"},
        {[](bool d) { fake[0].button[12] = d; }, "Up"},
        {[](bool d) { fake[0].button[13] = d; }, "Down"},
        {[](bool d) { fake[0].button[14] = d; }, "Left"},
        {[](bool d) { fake[0].button[15] = d; }, "Right"},
    };
    for (const fall_t& f : faelle) {
        f.set(true);
        run(50);
        f.set(false);
        run(50);
        EXPECT_EQ(presses(), keys{f.key}) << f.key;
    }
}

TEST(Pad, AnAxisIsPushedBeyondHalfAndLetGoWithinAQuarter) {
    start();
    fake[0].axis[0] = pad_axis_pushed - 1;
    run(100);
    EXPECT_EQ(presses(), keys{});  // drift within the dead zone
    fake[0].axis[0] = pad_axis_pushed;
    run(100);
    EXPECT_EQ(presses(), keys{"Right"});
    fake[0].axis[0] = pad_axis_centred;  // coming back, still held: no new press
    run(100);
    fake[0].axis[0] = pad_axis_pushed;
    run(100);
    EXPECT_EQ(presses(), keys{});
    fake[0].axis[0] = pad_axis_centred - 1;
    run(100);
    fake[0].axis[0] = pad_axis_pushed;
    run(100);
    EXPECT_EQ(presses(), keys{"Right"});
}

TEST(Pad, ButtonsAreTheirKeysOncePerPress) {
    start();
    const struct {
        int button;
        const char* key;
    } faelle[] = {{0, "Return"}, {1, "BackSpace"}, {6, "Escape"}, {7, "F11"}, {2, nullptr}};
    for (const auto& f : faelle) {
        fake[0].button[f.button] = 1;
        run(2000);  // held: one press, no repeats
        fake[0].button[f.button] = 0;
        run(50);
        EXPECT_EQ(presses(), f.key ? keys{f.key} : keys{}) << f.button;
    }
}

TEST(Pad, AChangedLayoutMovesTheButtons) {
    ASSERT_TRUE(pad_layout_lesen("3,-,0,1"));
    start();
    for (int b : {0, 1, 3, 6, 7, 12}) {
        fake[0].button[b] = 1;
        run(50);
        fake[0].button[b] = 0;
        run(50);
    }
    EXPECT_EQ(presses(), (keys{"Escape", "F11", "Return", "Up"}));
}

TEST(Pad, WhatIsHeldAtTheFirstReadingWaitsToBeLetGo) {
    fake_pads = 1;
    fake[0].button[0] = 1;
    fake[0].axis[0] = 32767;  // a stick stuck at its end
    start();
    run(2000);
    EXPECT_EQ(presses(), keys{});
    // A pad reported later (a browser's, once pressed) is read first when it is opened.
    fake[1].button[1] = 1;
    fake[1].hat = SDL_HAT_DOWN;
    fake_pads = 2;
    run(2000);
    EXPECT_EQ(presses(), keys{});
    fake[0].hat = SDL_HAT_UP;  // the rest of the pads still act
    run(50);
    fake[0].hat = 0;
    fake[1].button[0] = 1;
    run(50);
    EXPECT_EQ(presses(), (keys{"Up", "Return"}));
    fake[0].button[0] = 0;  // let go, they count again
    fake[0].axis[0] = 0;
    fake[1].button[1] = 0;
    fake[1].hat = 0;
    run(50);
    fake[0].button[0] = 1;
    fake[0].axis[0] = 32767;
    fake[1].button[1] = 1;
    run(50);
    EXPECT_EQ(presses(), (keys{"Return", "BackSpace", "Right"}));
}

TEST(Pad, OneDirectionAtATime) {
    start();
    fake[0].hat = SDL_HAT_RIGHTUP;  // a diagonal from the centre: nothing
    run(1000);
    EXPECT_EQ(presses(), keys{});
    fake[0].hat = SDL_HAT_CENTERED;
    run(50);
    fake[0].hat = SDL_HAT_UP;
    run(50);
    fake[0].hat = SDL_HAT_RIGHTUP;  // rolled on from up: up goes on repeating
    run(SDL_DEFAULT_REPEAT_DELAY);
    keys p = presses();
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p, keys(p.size(), "Up"));
    fake[0].hat = SDL_HAT_RIGHT;  // and on to the right: a new press
    run(50);
    EXPECT_EQ(presses(), keys{"Right"});
    fake[0].button[14] = 1;  // the d-pad's left against the hat's right: the right stays
    run(SDL_DEFAULT_REPEAT_DELAY);
    p = presses();
    EXPECT_EQ(p, keys(p.size(), "Right"));
}

TEST(Pad, ADirectionHeldFiveSecondsIsStuckUntilLetGo) {
    start();
    fake[0].axis[1] = -32768;
    run(pad_stuck_ms - 100);
    EXPECT_GT(presses().size(), 100u);  // repeating all the while
    run(200);
    presses();
    run(5000);
    EXPECT_EQ(presses(), keys{});  // stuck: passed over
    fake[0].hat = SDL_HAT_DOWN;    // the rest of the pad still acts
    run(50);
    fake[0].hat = 0;
    run(50);
    EXPECT_EQ(presses(), keys{"Down"});
    fake[0].axis[1] = 0;  // let go, the stick counts again
    run(50);
    fake[0].axis[1] = -32768;
    run(50);
    EXPECT_EQ(presses(), keys{"Up"});
}

TEST(Pad, NothingReachesAFilterNotYetInstalled) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    SDL_SetEventFilter(nullptr);
    pad_start();
    fake[0].button[0] = 1;
    pad_pump();
    fake[0].button[0] = 0;
    run(50);
    fake[0].button[0] = 1;
    run(50);
    SDL_Event e;
    EXPECT_EQ(SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_KEYDOWNMASK | SDL_KEYUPMASK), 0);
    SDL_SetEventFilter(record);
    run(50);
    EXPECT_EQ(presses(), keys{});  // that press was handed out before
}

TEST(Pad, AKeptPressIsQueuedForTheWaits) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    SDL_SetEventFilter([](const SDL_Event*) { return 1; });
    pad_start();
    pad_pump();
    fake[0].button[0] = 1;
    run(10);
    SDL_Event e;
    ASSERT_EQ(SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_KEYDOWNMASK | SDL_KEYUPMASK), 1);
    EXPECT_EQ(e.type, SDL_KEYDOWN);
    EXPECT_EQ(e.key.keysym.sym, SDLK_RETURN);
    ASSERT_EQ(SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_KEYDOWNMASK | SDL_KEYUPMASK), 1);
    EXPECT_EQ(e.type, SDL_KEYUP);
}

TEST(Pad, LayoutsReadAndWritten) {
    const std::string standard = pad_standard_text();
    EXPECT_EQ(pad_layout_text(), standard);
    const struct {
        const char* given;
        const char* layout;  // null: refused, the layout unchanged
    } faelle[] = {
        {"0,1,6,7", "0,1,6,7,12,13,14,15"},
        {"3,2,1,0", "3,2,1,0,12,13,14,15"},
        {"1,0,8,9,4,5,6,7", "1,0,8,9,4,5,6,7"},
        {"-,1,-,7", "-,1,-,7,12,13,14,15"},
        {"0,1,12,13", "0,1,12,13,-,-,14,15"},  // the d-pad's own buttons taken
        {"99,98,97,96,-,-,-,-", "99,98,97,96,-,-,-,-"},
        {nullptr, nullptr},
        {"", nullptr},
        {"0,1,6", nullptr},
        {"0,1,6,7,12", nullptr},
        {"0,1,2,3,4,5,6,7,8", nullptr},
        {"0,0,6,7", nullptr},
        {"0,1,6,100", nullptr},
        {"0,1,6,7,", nullptr},
        {",0,1,6,7", nullptr},
        {"0, 1,6,7", nullptr},
        {"0,1,6,-7", nullptr},
        {"a,b,c,d", nullptr},
        {"0,1,6,7x", nullptr},
    };
    for (const auto& f : faelle) {
        ASSERT_TRUE(pad_layout_lesen(standard.c_str()));
        EXPECT_EQ(pad_layout_lesen(f.given), f.layout != nullptr) << (f.given ? f.given : "null");
        EXPECT_EQ(pad_layout_text(), f.layout ? f.layout : standard)
            << (f.given ? f.given : "null");
    }
}

}  // namespace
