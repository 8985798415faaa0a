// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"

// Holds the state of a game as globals: the board and a second copy, the history, and tables
// looked up by square. Static storage leaves the tables and grundwert zero until newGame fills
// them.
brett_t brett;
brett_t merke_brett;
std::array<history_t, history_laenge> history;

// clang-format off
const brett_t brett_start = {
    -4, -3, -2, -5, -6, -2, -3, -4,
    -1, -1, -1, -1, -1, -1, -1, -1,
     0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,
     1,  1,  1,  1,  1,  1,  1,  1,
     4,  3,  2,  5,  6,  2,  3,  4,
};
// clang-format on

std::array<umgebung_t, 128> umgebung_liste;
std::array<int, 64> x_koordinate;
std::array<int, 64> y_koordinate;
std::array<int, 7> grundwert;

const char* weiss_string = "white";
const char* schwarz_string = "black";

farbname_t mensch = weiss;
farbname_t computer = schwarz;
farbname_t farbe = weiss;
int tiefe = 0;
int spiel = 0;

// Entries 0 to 63 are for mit_mitte 0, 64 to 127 for mit_mitte 1, so square 10 has entries 10 and
// 74.
void init_umgebung() {
    for (int mit_mitte = 0; mit_mitte <= 1; mit_mitte++) {
        for (int y = 0; y < 8; y++) {
            for (int x = 0; x < 8; x++) {
                umgebung(x, y, mit_mitte, &umgebung_liste[64 * mit_mitte + feld(x, y)]);
                if (mit_mitte == 0) {
                    x_koordinate[feld(x, y)] = x;
                    y_koordinate[feld(x, y)] = y;
                }
            }
        }
    }
}

void newGame() {
    mensch = weiss;
    tiefe = 0;
    spiel = 0;
    farbe = weiss;
    computer = schwarz;
    init_umgebung();
    // A von_x of -1 ends the history, so this empties it; later entries keep their old contents.
    history[0].von_x = -1;
    grundwert = grundwert_start;
    brett = brett_start;
    merke_brett = brett_start;
}

int hat_koenig(farbname_t seite, const brett_t* brett_p) {
    for (int i = 0; i < 64; i++) {
        // The sign is the colour: seite -1 looks for -6, while 0 would match an empty square.
        if ((*brett_p)[i] == 6 * seite) return 1;
    }
    return 0;
}

const char* string_farbname(int farbname) {
    return farbname == 1 ? weiss_string : schwarz_string;
}

// Testing the bound first lets a full history without an end mark return history_laenge.
int history_anzahl() {
    int n = 0;
    while (n < history_laenge && history[n].von_x != -1) n++;
    return n;
}
