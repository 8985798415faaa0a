// SPDX-License-Identifier: GPL-3.0-or-later
// What the computer's thinking shows on the screen goes through hooks that the game installs.
// Without hooks nothing is shown; the engine never calls the interface directly.
#pragma once

#include "types.h"

struct such_hooks_t {
    // The root of the search now intends to move the piece on (x, y).
    void (*auswahl_zeigen)(int x, int y) = nullptr;
    // A search is about to start, or has just ended (the thinking animation runs between).
    void (*suche_beginnt)() = nullptr;
    void (*suche_endet)() = nullptr;
    // Called every so often while the search runs, on the searching thread.
    void (*suche_laeuft)() = nullptr;
};

extern such_hooks_t such_hooks;

// Shows the piece of a move through the hook, when one is installed.
inline void auswahl_zeigen(const zug_t& zug) {
    if (such_hooks.auswahl_zeigen) such_hooks.auswahl_zeigen(zug.von_x, zug.von_y);
}
