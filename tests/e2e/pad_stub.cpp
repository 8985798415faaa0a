// SPDX-License-Identifier: GPL-3.0-or-later
// A gamepad for the tests, preloaded into the real game in place of SDL's joystick calls:
// one pad whose axes, hats and buttons are read, at every SDL_JoystickUpdate, from the file
// named in GLIMMERWICK_PAD_FILE, which the test rewrites (by renaming a new file over it).
// The file holds words: "axes" and the axes' values, "hats" and theirs, "buttons" and 0 or 1
// for each. A file that is missing or cut short leaves the pad as it was, as SDL leaves a
// pad that was unplugged.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int most = 32;

struct stand_t {
    int axes;
    int hats;
    int buttons;
    Sint16 axis[most];
    Uint8 hat[most];
    Uint8 button[most];
};

stand_t stand = {};
char ding;  // the pad's handle points here
bool offen = false;

// Reads "NAME count values..." into n and v.
template <typename T>
bool reihe(FILE* f, const char* name, int* n, T* v) {
    char wort[16];
    if (std::fscanf(f, "%15s %d", wort, n) != 2 || std::strcmp(wort, name) != 0 || *n < 0 ||
        *n > most) {
        return false;
    }
    for (int i = 0; i < *n; i++) {
        int x = 0;
        if (std::fscanf(f, "%d", &x) != 1) return false;
        v[i] = static_cast<T>(x);
    }
    return true;
}

void lesen() {
    const char* name = std::getenv("GLIMMERWICK_PAD_FILE");
    if (name == nullptr) return;
    FILE* f = std::fopen(name, "r");
    if (f == nullptr) return;
    stand_t neu = {};
    const bool gut = reihe(f, "axes", &neu.axes, neu.axis) &&
                     reihe(f, "hats", &neu.hats, neu.hat) &&
                     reihe(f, "buttons", &neu.buttons, neu.button);
    std::fclose(f);
    if (gut) stand = neu;
}

bool unser(SDL_Joystick* j) {
    return offen && j == reinterpret_cast<SDL_Joystick*>(&ding);
}

}  // namespace

extern "C" {

int SDL_NumJoysticks(void) {
    return 1;
}

const char* SDL_JoystickName(int index) {
    return index == 0 ? "Test pad" : nullptr;
}

SDL_Joystick* SDL_JoystickOpen(int index) {
    if (index != 0) return nullptr;
    lesen();
    offen = true;
    return reinterpret_cast<SDL_Joystick*>(&ding);
}

int SDL_JoystickOpened(int index) {
    return index == 0 && offen;
}

int SDL_JoystickIndex(SDL_Joystick* j) {
    return unser(j) ? 0 : -1;
}

int SDL_JoystickNumAxes(SDL_Joystick* j) {
    return unser(j) ? stand.axes : 0;
}

int SDL_JoystickNumBalls(SDL_Joystick*) {
    return 0;
}

int SDL_JoystickNumHats(SDL_Joystick* j) {
    return unser(j) ? stand.hats : 0;
}

int SDL_JoystickNumButtons(SDL_Joystick* j) {
    return unser(j) ? stand.buttons : 0;
}

void SDL_JoystickUpdate(void) {
    if (offen) lesen();
}

Sint16 SDL_JoystickGetAxis(SDL_Joystick* j, int axis) {
    return unser(j) && axis >= 0 && axis < stand.axes ? stand.axis[axis] : 0;
}

Uint8 SDL_JoystickGetHat(SDL_Joystick* j, int hat) {
    return unser(j) && hat >= 0 && hat < stand.hats ? stand.hat[hat] : 0;
}

Uint8 SDL_JoystickGetButton(SDL_Joystick* j, int button) {
    return unser(j) && button >= 0 && button < stand.buttons ? stand.button[button] : 0;
}

void SDL_JoystickClose(SDL_Joystick* j) {
    if (unser(j)) offen = false;
}

}  // extern "C"
