// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer.h"

#include <cmath>

#include "board.h"
#include "check.h"
#include "hooks.h"
#include "message.h"
#include "search.h"

such_hooks_t such_hooks;
linie_t zukunft_letzte{{{-1, 0, 0, 0}}};

void computer_zug(farbname_t farbe, int tiefe, const brett_t* brett_p, zug_t* zug_p, int* punkte_p,
                  int set_message) {
    computer_zug_mit(bester_zug, farbe, tiefe, brett_p, zug_p, punkte_p, set_message);
}

void computer_zug_mit(such_funktion_t suche, farbname_t farbe, int tiefe, const brett_t* brett_p,
                      zug_t* zug_p, int* punkte_p, int set_message) {
    linie_t zukunft;
    zukunft[0].von_x = -1;
    int punkte = 0;
    *punkte_p = 0;
    if (set_message) text_setzen(&message, "");
    zukunft_letzte = zukunft;

    if (im_schach(-farbe, brett_p, zug_p) == 1) {
        *punkte_p = farbe == computer ? -10000 : 0;
        return;
    }

    if (tiefe < 0) tiefe = 0;
    if (tiefe > tiefe_max) tiefe = tiefe_max;
    if (such_hooks.suche_beginnt) such_hooks.suche_beginnt();
    suche(farbe, tiefe, tiefe, -39994, brett_p, zukunft.data(), &punkte);
    if (such_hooks.suche_endet) such_hooks.suche_endet();

    zukunft_letzte = zukunft;
    *punkte_p = punkte;
    *zug_p = zukunft[0];
    if (set_message) text_setzen(&message, prognose_text(punkte));
}

const char* prognose_text(int punkte) {
    if (punkte >= 8000) return "you may win";
    if (punkte <= -8000) return "you will loose";
    return "";
}

float bewertung_float(int bewertung_int, int farbe, int tiefe) {
    int wert = bewertung_int;
    if (wert != 0 && wert < 10000 && wert > -10000) {
        const bool ungerade = tiefe % 2 != 0;
        if (farbe == weiss) {
            wert += ungerade ? 50 : -90;
        } else {
            wert += ungerade ? 190 : 50;
        }
    }
    if (wert == 0) return 0.0f;
    const float f = wert > 0 ? static_cast<float>(std::log10(static_cast<double>(wert)))
                             : -static_cast<float>(std::log10(-static_cast<double>(wert)));
    if (f > 4) return 100.0f;
    if (f < -4) return -100.0f;
    return f * 25.0f;
}
