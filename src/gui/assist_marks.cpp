// SPDX-License-Identifier: GPL-3.0-or-later
#include "assist_marks.h"

#include "engine/apply.h"
#include "engine/board.h"
#include "engine/movegen.h"

int assist = 0;
int assist_hover = -1;

namespace {

bool in_liste(const feldliste_t& liste, int feld) {
    for (int i = 0; liste[i] != -1; i++) {
        if (liste[i] == feld) return true;
    }
    return false;
}

// The last move's squares, and after a capture the block its explosion cleared: a capture
// leaves its target empty (the capturing piece dies there), any other move fills it.
void letzter_zug(const brett_t& b, const zug_t& z, assist_marks_t* m) {
    (*m)[feld(z.von_x, z.von_y)] |= mark_last;
    (*m)[feld(z.nach_x, z.nach_y)] |= mark_last;
    if (b[feld(z.nach_x, z.nach_y)] != 0) return;
    for (int dy = -1; dy <= 1; dy++) {
        for (int dx = -1; dx <= 1; dx++) {
            if (auf_brett(z.nach_x + dx, z.nach_y + dy))
                (*m)[feld(z.nach_x + dx, z.nach_y + dy)] |= mark_blasted;
        }
    }
}

// What the capture from `von` onto `ziel` destroys: the block around the target, and every
// piece the move takes off the board (the capturing one too).
void explosion(const brett_t& b, int von, int ziel, farbname_t mensch_farbe, assist_marks_t* m) {
    const int zx = ziel % 8, zy = ziel / 8;
    for (int dy = -1; dy <= 1; dy++) {
        for (int dx = -1; dx <= 1; dx++) {
            if (auf_brett(zx + dx, zy + dy)) (*m)[feld(zx + dx, zy + dy)] |= mark_blast;
        }
    }
    brett_t danach = b;
    const zug_t z{von % 8, von / 8, zx, zy};
    anwenden(&danach, &z);
    for (int s = 0; s < 64; s++) {
        if (b[s] == 0 || danach[s] != 0) continue;
        (*m)[s] |= mark_dies;
        if (b[s] == koenig_code * static_cast<int>(mensch_farbe)) (*m)[s] |= mark_own_king;
    }
}

}  // namespace

void assist_marks(const brett_t& b, const zug_t* last, int auswahl, int zeiger,
                  farbname_t mensch_farbe, assist_marks_t* marks) {
    marks->fill(0);
    if (last != nullptr && last->von_x != -1) letzter_zug(b, *last, marks);
    if (auswahl < 0 || auswahl > 63 || b[auswahl] == 0) return;
    feldliste_t ruhig, schlag;
    erlaubte_zuege(auswahl % 8, auswahl / 8, &b, &ruhig, &schlag);
    for (int i = 0; ruhig[i] != -1; i++) (*marks)[ruhig[i]] |= mark_quiet;
    for (int i = 0; schlag[i] != -1; i++) (*marks)[schlag[i]] |= mark_capture;
    if (zeiger >= 0 && zeiger < 64 && in_liste(schlag, zeiger)) {
        explosion(b, auswahl, zeiger, mensch_farbe, marks);
    }
}
