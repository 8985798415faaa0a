// SPDX-License-Identifier: GPL-3.0-or-later
#include "record.h"

#include <cstdlib>

#include "engine/board.h"
#include "pgn_file.h"

// Keeps the played moves in the global history array and lays them out as numbered two-column
// lines. The entry after the last move carries von_x -1 as the end mark, so one place stays
// reserved and at most history_laenge - 1 moves fit. The layout depends on farbe, the side that
// opened the game: when black did, every move shifts one place to the right.
bool history_voll() {
    return history_anzahl() >= history_laenge - 1;
}

bool history_anhaengen(const zug_t* zug, const zug_lesbar_t* zuglesbar, int punkte) {
    const int i = history_anzahl();
    if (i >= history_laenge - 1) return false;
    history[i].von_x = zug->von_x;
    history[i].von_y = zug->von_y;
    history[i].nach_x = zug->nach_x;
    history[i].nach_y = zug->nach_y;
    history[i].zuglesbar = *zuglesbar;
    history[i].punkte = punkte;
    // The end mark moves on with each append; loops over history stop at it.
    history[i + 1].von_x = -1;
    return true;
}

namespace {

// A game that black opens (from a given position) leaves white's first place empty.
int vorne() {
    return farbe == schwarz ? 1 : 0;
}

}  // namespace

int history_zeilen() {
    // Rounds up to whole lines: three moves opened by white give (3 + 0 + 1) / 2 = 2. An empty
    // record is taken apart, as black's shift alone would give one line.
    return history_anzahl() == 0 ? 0 : (history_anzahl() + vorne() + 1) / 2;
}

void history_zeile(int k, history_zeile_t* zeile) {
    const int v = vorne(), n = history_anzahl() + v;
    const int i = 2 * k;  // white's place of the line, counted with the empty first one
    const char* weiss_zug = i >= v && i < n ? history[i - v].zuglesbar.data() : "        ";
    const int laenge =
        std::snprintf(zeile->data(), zeile->size(), " %2d | %s |", pgn_erste_nummer + k, weiss_zug);
    // snprintf returns the length it wanted, so laenge is checked against the size before the
    // subtraction, which would wrap around otherwise.
    if (i + 1 < n && laenge > 0 && laenge < static_cast<int>(zeile->size())) {
        std::snprintf(zeile->data() + laenge, zeile->size() - static_cast<size_t>(laenge), " %s",
                      history[i + 1 - v].zuglesbar.data());
    }
}

bool history_drucken(std::FILE* aus, int mensch_farbe, int suchtiefe, int random_position,
                     const char* end_text) {
    std::fprintf(aus, "\n");
    std::fprintf(aus, " human      : %s\n", mensch_farbe == 1 ? "white" : "black");
    std::fprintf(aus, " difficulty : %d\n", suchtiefe);
    std::fprintf(aus, " type       : %s\n", random_position ? "random" : "standard");
    std::fprintf(aus, "    | white    | black   \n");
    std::fprintf(aus, " ---|----------+----------\n");
    const int zeilen = history_zeilen();
    for (int k = 0; k < zeilen; k++) {
        history_zeile_t zeile;
        history_zeile(k, &zeile);
        std::fprintf(aus, "%s\n", zeile.data());
    }
    if (zeilen == 0 && vorne() == 1) std::fprintf(aus, "\n");  // black's empty first place
    std::fprintf(aus, " %s\n", end_text);
    std::fprintf(aus, "\n");
    // Flushing first brings out errors that buffered output would still hide.
    return std::fflush(aus) == 0 && !std::ferror(aus);
}

std::string history_text(int mensch_farbe, int suchtiefe, int random_position,
                         const char* end_text) {
    char* puffer = nullptr;
    size_t laenge = 0;
    std::FILE* aus = open_memstream(&puffer, &laenge);
    if (aus == nullptr) return {};
    history_drucken(aus, mensch_farbe, suchtiefe, random_position, end_text);
    // Closing brings puffer and laenge up to date, so the text is copied only afterwards; the
    // buffer is then ours to free.
    std::fclose(aus);
    std::string text(puffer, laenge);
    std::free(puffer);
    return text;
}
