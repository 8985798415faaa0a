// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer.h"

#include <cmath>

#include "board.h"
#include "check.h"
#include "hooks.h"
#include "message.h"
#include "scores.h"
#include "search.h"

// Turns a search into the computer's move, and its score into what the player is shown.
// computer_zug hands the replaceable computer_suche to computer_zug_mit, which first looks for a
// king it can capture at once and searches only when there is none. The line a search finds stays
// in zukunft_letzte, and its first entry is the move played. The two functions at the end work on
// a score alone: one picks a forecast text, the other a logarithmic value from -100 to 100.
linie_t zukunft_letzte{{{-1, 0, 0, 0}}};
such_funktion_t computer_suche = bester_zug;

void computer_zug(farbname_t seite, int suchtiefe, const brett_t* brett_p, zug_t* zug_p,
                  int* punkte_p, int set_message) {
    computer_zug_mit(computer_suche, seite, suchtiefe, brett_p, zug_p, punkte_p, set_message);
}

void computer_zug_mit(such_funktion_t suche, farbname_t seite, int suchtiefe,
                      const brett_t* brett_p, zug_t* zug_p, int* punkte_p, int set_message) {
    linie_t zukunft;
    zukunft[0].von_x = -1;
    int punkte = 0;
    *punkte_p = 0;
    if (set_message) text_setzen(&message, "");
    zukunft_letzte = zukunft;

    // Asked about the other side's king, im_schach leaves the winning capture in *zug_p, so the
    // move is complete here and zukunft_letzte stays the empty line set above.
    if (im_schach(-seite, brett_p, zug_p) == 1) {
        *punkte_p = seite == computer ? -malus_schachmatt : 0;
        return;
    }

    if (suchtiefe < 0) suchtiefe = 0;
    if (suchtiefe > tiefe_max) suchtiefe = tiefe_max;
    if (such_hooks.suche_beginnt) such_hooks.suche_beginnt();
    suche(seite, suchtiefe, suchtiefe, wurzel_max_tmp, brett_p, zukunft.data(), &punkte);
    if (such_hooks.suche_endet) such_hooks.suche_endet();

    zukunft_letzte = zukunft;
    *punkte_p = punkte;
    *zug_p = zukunft[0];
    if (set_message) text_setzen(&message, prognose_text(punkte));
}

const char* prognose_text(int punkte) {
    if (punkte >= entscheidend) return "you may win";
    if (punkte <= -entscheidend) return "you will loose";
    return "";
}

float bewertung_float(int bewertung_int, int seite, int suchtiefe) {
    int wert = bewertung_int;
    // A score of 0 and the mate-sized ones keep their value; the rest are shifted by an amount
    // that depends on colour and on whether the depth is odd.
    if (wert != 0 && wert < malus_schachmatt && wert > -malus_schachmatt) {
        const bool ungerade = suchtiefe % 2 != 0;
        if (seite == weiss) {
            wert += ungerade ? 50 : -90;
        } else {
            wert += ungerade ? 190 : 50;
        }
    }
    // The shift can land on 0, as 90 does for white at an even depth, and log10 has no finite
    // value there.
    if (wert == 0) return 0.0f;
    const float f = wert > 0 ? static_cast<float>(std::log10(static_cast<double>(wert)))
                             : -static_cast<float>(std::log10(-static_cast<double>(wert)));
    if (f > 4) return 100.0f;
    if (f < -4) return -100.0f;
    // Four powers of ten fill the scale: 100 for white at depth 2 becomes 10, its log10 is 1, and
    // 25 is shown.
    return f * 25.0f;
}
