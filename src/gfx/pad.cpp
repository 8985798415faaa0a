// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/pad.h"

#include <cstring>

#include "gfx/pump.h"

const pad_knopf_t pad_knoepfe[pad_knopf_count] = {
#ifdef __EMSCRIPTEN__
    // The browser's standard layout: A, B, then select and start.
    {"A", SDLK_RETURN, 0},
    {"B", SDLK_BACKSPACE, 1},
    {"ESC", SDLK_ESCAPE, 8},
    {"F11", SDLK_F11, 9},
#else
    // Linux's numbering of an Xbox-style pad: A, B, then back and start.
    {"A", SDLK_RETURN, 0},
    {"B", SDLK_BACKSPACE, 1},
    {"ESC", SDLK_ESCAPE, 6},
    {"F11", SDLK_F11, 7},
#endif
    // A d-pad given as buttons, where the standard layout has it.
    {"UP", SDLK_UP, 12},
    {"DOWN", SDLK_DOWN, 13},
    {"LEFT", SDLK_LEFT, 14},
    {"RIGHT", SDLK_RIGHT, 15},
};

int pad_button[pad_knopf_count] = {pad_knoepfe[0].standard, pad_knoepfe[1].standard,
                                   pad_knoepfe[2].standard, pad_knoepfe[3].standard,
                                   pad_knoepfe[4].standard, pad_knoepfe[5].standard,
                                   pad_knoepfe[6].standard, pad_knoepfe[7].standard};
bool pad_buttons_given = false;

namespace {

constexpr int max_pads = 4;
constexpr int max_hats = 4;
constexpr int achsen = 2;  // the first two: a stick's or a d-pad's x and y
constexpr int dpad_erster = pad_knopf_kurz;

// One source of directions (a hat, an axis or a d-pad button), in SDL's hat bits.
struct richtung_t {
    Uint8 bits;   // what it gives now
    Uint32 seit;  // since when it gives that
    bool warten;  // passed over until let go: held at the first reading, or stuck
};

struct pad_t {
    SDL_Joystick* js;
    bool gelesen;  // read before: what is held at the first reading waits to be let go
    richtung_t hats[max_hats];
    richtung_t achse[achsen];
    richtung_t dpad[pad_knopf_count - pad_knopf_kurz];
    bool unten[pad_knopf_kurz];   // the buttons held at the last reading
    bool warten[pad_knopf_kurz];  // held at the first reading, not yet let go
};

pad_t pads[max_pads] = {};
bool gestartet = false;
Uint32 gesucht = 0;  // when the pads were last looked for

// The arrows' present direction (one hat bit, or 0) and when it repeats next.
Uint8 richtung = 0;
Uint32 naechste = 0;

// The key events made, handed to the filter one by one: a press the filter answers with a
// new game, which never returns, leaves the rest to the pump of that game.
constexpr int warte_platz = 16;
SDL_Event warteschlange[warte_platz];
int warte_kopf = 0;
int warte_zahl = 0;

void einreihen(decltype(SDL_Event::type) type, SDLKey key) {
    if (warte_zahl == warte_platz) return;
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = KMOD_NONE;
    warteschlange[(warte_kopf + warte_zahl) % warte_platz] = e;
    warte_zahl++;
}

// A press and its release at once: a button that never comes up holds no key down.
void tippen(SDLKey key) {
    einreihen(SDL_KEYDOWN, key);
    einreihen(SDL_KEYUP, key);
}

SDLKey pfeil(Uint8 bit) {
    switch (bit) {
        case SDL_HAT_UP:
            return SDLK_UP;
        case SDL_HAT_DOWN:
            return SDLK_DOWN;
        case SDL_HAT_LEFT:
            return SDLK_LEFT;
        default:
            return SDLK_RIGHT;
    }
}

Uint8 pfeil_bit(SDLKey key) {
    switch (key) {
        case SDLK_UP:
            return SDL_HAT_UP;
        case SDLK_DOWN:
            return SDL_HAT_DOWN;
        case SDLK_LEFT:
            return SDL_HAT_LEFT;
        default:
            return SDL_HAT_RIGHT;
    }
}

// A source's new reading: a change starts its time again; let go, it counts again.
void fuehren(richtung_t* r, Uint8 bits, bool erstes, Uint32 jetzt) {
    if (bits != r->bits) {
        r->bits = bits;
        r->seit = jetzt;
    }
    if (bits == 0) {
        r->warten = false;
    } else if (erstes || jetzt - r->seit >= pad_stuck_ms) {
        r->warten = true;
    }
}

// An axis's direction: pushed beyond the threshold, and still pushed until back within the
// centre, so that a stick held near the threshold does not flicker.
Uint8 achse_bits(Sint16 wert, Uint8 vorher, Uint8 minus, Uint8 plus) {
    const int v = wert;
    if ((vorher & minus) && v <= -pad_axis_centred) return minus;
    if ((vorher & plus) && v >= pad_axis_centred) return plus;
    if (v <= -pad_axis_pushed) return minus;
    if (v >= pad_axis_pushed) return plus;
    return 0;
}

bool knopf(SDL_Joystick* js, int nummer, int knoepfe) {
    return nummer >= 0 && nummer < knoepfe && SDL_JoystickGetButton(js, nummer) != 0;
}

// Opens the pads not yet open (a browser reports a pad only once a button was pressed).
void suchen() {
    int n = SDL_NumJoysticks();
    if (n > max_pads) n = max_pads;
    for (int i = 0; i < n; i++) {
        if (pads[i].js != nullptr) continue;
        pads[i] = {};
        pads[i].js = SDL_JoystickOpen(i);
    }
}

// One pad's reading: its directions' sources brought up to date, its buttons' presses made.
void lesen(pad_t* p, Uint32 jetzt) {
    SDL_Joystick* js = p->js;
    const bool erstes = !p->gelesen;
    p->gelesen = true;
    int hats = SDL_JoystickNumHats(js);
    if (hats > max_hats) hats = max_hats;
    for (int h = 0; h < max_hats; h++) {
        const Uint8 bits = h < hats ? (SDL_JoystickGetHat(js, h) & 0x0F) : 0;
        fuehren(&p->hats[h], bits, erstes, jetzt);
    }
    const int n_achsen = SDL_JoystickNumAxes(js);
    for (int a = 0; a < achsen; a++) {
        const Uint8 minus = a == 0 ? SDL_HAT_LEFT : SDL_HAT_UP;
        const Uint8 plus = a == 0 ? SDL_HAT_RIGHT : SDL_HAT_DOWN;
        const Uint8 bits =
            a < n_achsen ? achse_bits(SDL_JoystickGetAxis(js, a), p->achse[a].bits, minus, plus)
                         : 0;
        fuehren(&p->achse[a], bits, erstes, jetzt);
    }
    const int knoepfe = SDL_JoystickNumButtons(js);
    for (int d = 0; d < pad_knopf_count - pad_knopf_kurz; d++) {
        const pad_knopf_t& k = pad_knoepfe[dpad_erster + d];
        const Uint8 bits = knopf(js, pad_button[dpad_erster + d], knoepfe) ? pfeil_bit(k.key) : 0;
        fuehren(&p->dpad[d], bits, erstes, jetzt);
    }
    for (int b = 0; b < pad_knopf_kurz; b++) {
        const bool unten = knopf(js, pad_button[b], knoepfe);
        if (!unten) {
            p->warten[b] = false;
        } else if (erstes) {
            p->warten[b] = true;
        } else if (!p->unten[b] && !p->warten[b]) {
            tippen(pad_knoepfe[b].key);
        }
        p->unten[b] = unten;
    }
}

// What every source that counts gives together.
Uint8 alle_richtungen() {
    Uint8 alle = 0;
    for (const pad_t& p : pads) {
        if (p.js == nullptr) continue;
        for (const richtung_t& r : p.hats) alle |= r.warten ? 0 : r.bits;
        for (const richtung_t& r : p.achse) alle |= r.warten ? 0 : r.bits;
        for (const richtung_t& r : p.dpad) alle |= r.warten ? 0 : r.bits;
    }
    return alle;
}

// One arrow at a time: a single direction is taken; several at once (a hat's diagonal, a
// stick and a d-pad apart) keep the present one among them, or give none.
void pfeile(Uint32 jetzt) {
    const Uint8 alle = alle_richtungen();
    const bool eine = alle != 0 && (alle & (alle - 1)) == 0;
    const Uint8 will = eine ? alle : (alle & richtung) ? richtung : 0;
    if (will != richtung) {
        richtung = will;
        if (will != 0) tippen(pfeil(will));
        naechste = jetzt + SDL_DEFAULT_REPEAT_DELAY;
    } else if (richtung != 0 && static_cast<Sint32>(jetzt - naechste) >= 0) {
        tippen(pfeil(richtung));
        naechste = jetzt + SDL_DEFAULT_REPEAT_INTERVAL;
    }
}

}  // namespace

bool pad_layout_lesen(const char* text, int (&ziel)[pad_knopf_count]) {
    if (text == nullptr) return false;
    int neu[pad_knopf_count];
    int n = 0;
    const char* p = text;
    for (;;) {
        if (n == pad_knopf_count) return false;
        if (*p == '-') {
            neu[n] = -1;
            p++;
        } else {
            if (*p < '0' || *p > '9') return false;
            int v = 0;
            while (*p >= '0' && *p <= '9') {
                v = v * 10 + (*p - '0');
                if (v > pad_knopf_max) return false;
                p++;
            }
            for (int i = 0; i < n; i++) {
                if (neu[i] == v) return false;
            }
            neu[n] = v;
        }
        n++;
        if (*p == '\0') break;
        if (*p != ',') return false;
        p++;
    }
    if (n != pad_knopf_kurz && n != pad_knopf_count) return false;
    // The short form keeps the d-pad's standard buttons unless it names one of them.
    for (int i = n; i < pad_knopf_count; i++) {
        neu[i] = pad_knoepfe[i].standard;
        for (int j = 0; j < n; j++) {
            if (neu[j] == neu[i]) neu[i] = -1;
        }
    }
    for (int i = 0; i < pad_knopf_count; i++) ziel[i] = neu[i];
    return true;
}

namespace {

std::string layout_text(const int* buttons) {
    std::string t;
    for (int i = 0; i < pad_knopf_count; i++) {
        if (i > 0) t += ',';
        t += buttons[i] < 0 ? std::string("-") : std::to_string(buttons[i]);
    }
    return t;
}

}  // namespace

std::string pad_layout_text() {
    return layout_text(pad_button);
}

std::string pad_standard_text() {
    int standard[pad_knopf_count];
    for (int i = 0; i < pad_knopf_count; i++) standard[i] = pad_knoepfe[i].standard;
    return layout_text(standard);
}

void pad_start() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) return;  // no pads then
    SDL_JoystickEventState(SDL_IGNORE);
    gestartet = true;
    gesucht = SDL_GetTicks();
    suchen();
}

void pad_pump() {
    if (!gestartet) return;
    const Uint32 jetzt = SDL_GetTicks();
    if (jetzt - gesucht >= 500) {
        gesucht = jetzt;
        suchen();
    }
#ifndef __EMSCRIPTEN__
    SDL_JoystickUpdate();  // the browser's reads the pads at each call
#endif
    for (pad_t& p : pads) {
        if (p.js != nullptr) lesen(&p, jetzt);
    }
    pfeile(jetzt);
    while (warte_zahl > 0) {
        SDL_Event e = warteschlange[warte_kopf];
        warte_kopf = (warte_kopf + 1) % warte_platz;
        warte_zahl--;
        if (SDL_GetEventFilter() != nullptr) deliver_event(&e);
    }
}
