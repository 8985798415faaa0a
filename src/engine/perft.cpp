// SPDX-License-Identifier: GPL-3.0-or-later
#include "perft.h"

#include "apply.h"
#include "board.h"
#include "movegen.h"

std::uint64_t perft(const brett_t* brett_p, farbname_t farbe, int tiefe) {
    if (tiefe == 0) return 1;
    if (!hat_koenig(weiss, brett_p) || !hat_koenig(schwarz, brett_p)) return 1;
    zugliste_t zuege;
    const int n = zuege_erzeugen(brett_p, farbe, &zuege);
    std::uint64_t summe = 0;
    for (int i = 0; i < n; i++) {
        brett_t kind = *brett_p;
        anwenden(&kind, &zuege[i]);
        summe += perft(&kind, -farbe, tiefe - 1);
    }
    return summe;
}
