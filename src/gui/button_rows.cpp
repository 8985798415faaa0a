// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_rows.h"

std::span<const knopf_t> panel_knoepfe;

const knopf_t* knopf_im_slot(int spiel, int slot) {
    for (const knopf_t& k : panel_knoepfe) {
        if (k.spiel == spiel && k.slot == slot) return &k;
    }
    return nullptr;
}

// Stops at the first match, so it relies on the table's slot order; 0 means the panel has no
// buttons.
int erster_slot(int spiel) {
    for (const knopf_t& k : panel_knoepfe) {
        if (k.spiel == spiel) return k.slot;
    }
    return 0;
}

// Each match overwrites the one before, leaving the last.
int letzter_slot(int spiel) {
    int letzter = 0;
    for (const knopf_t& k : panel_knoepfe) {
        if (k.spiel == spiel) letzter = k.slot;
    }
    return letzter;
}
