// SPDX-License-Identifier: GPL-3.0-or-later
#include "record.h"

#include <cstdlib>

#include "engine/board.h"
#include "pgn_file.h"

bool history_voll() { return history_anzahl() >= history_laenge - 1; }

bool history_anhaengen(const zug_t* zug, const zug_lesbar_t* zuglesbar, int punkte) {
    const int i = history_anzahl();
    if (i >= history_laenge - 1) return false;
    history[i].von_x = zug->von_x;
    history[i].von_y = zug->von_y;
    history[i].nach_x = zug->nach_x;
    history[i].nach_y = zug->nach_y;
    history[i].zuglesbar = *zuglesbar;
    history[i].punkte = punkte;
    history[i + 1].von_x = -1;
    return true;
}

bool history_drucken(std::FILE* aus, int mensch_farbe, int suchtiefe, int random_position,
                     const char* end_text) {
    std::fprintf(aus, "\n");
    std::fprintf(aus, " human      : %s\n", mensch_farbe == 1 ? "white" : "black");
    std::fprintf(aus, " difficulty : %d\n", suchtiefe);
    std::fprintf(aus, " type       : %s\n", random_position ? "random" : "standard");
    std::fprintf(aus, "    | white    | black   \n");
    std::fprintf(aus, " ---|----------+----------\n");
    // A game that black opens (from a given position) leaves white's first place empty.
    const int vorne = farbe == schwarz ? 1 : 0;
    const int n = history_anzahl() + vorne;
    for (int i = vorne; i < n; i++) {
        if (i % 2 == 0 || i == vorne) {
            std::fprintf(aus, " %2d | %s |", pgn_erste_nummer + i / 2,
                         i % 2 == 0 ? history[i - vorne].zuglesbar.data() : "        ");
        }
        if (i % 2 == 1) std::fprintf(aus, " %s\n", history[i - vorne].zuglesbar.data());
    }
    if (n % 2 == 1) std::fprintf(aus, "\n");
    std::fprintf(aus, " %s\n", end_text);
    std::fprintf(aus, "\n");
    return std::fflush(aus) == 0 && !std::ferror(aus);
}

std::string history_text(int mensch_farbe, int suchtiefe, int random_position, const char* end_text) {
    char* puffer = nullptr;
    size_t laenge = 0;
    std::FILE* aus = open_memstream(&puffer, &laenge);
    if (aus == nullptr) return {};
    history_drucken(aus, mensch_farbe, suchtiefe, random_position, end_text);
    std::fclose(aus);
    std::string text(puffer, laenge);
    std::free(puffer);
    return text;
}
