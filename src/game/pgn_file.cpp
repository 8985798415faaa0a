// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgn_file.h"

#include <cstdio>
#include <ctime>

#include "engine/board.h"
#include "engine/notation/pgn.h"
#include "kept_files.h"

// Turns the record into a PGN game, appends it to the chosen file and can tell whether it is there
// already. The text is built from shared state as well as from the parameters: history, farbe and
// pgn_erste_nummer, the last two describing the start of the game, not its present position. The
// date must be set by pgn_spielbeginn or pgn_datum_setzen before saving, else the Date tag holds
// question marks.
const char* pgn_datei = nullptr;
int pgn_erste_nummer = 1;

namespace {

char spiel_datum[16] = "????.??.??";

}  // namespace

void pgn_spielbeginn() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    if (localtime_r(&jetzt, &t) == nullptr) return;
    std::strftime(spiel_datum, sizeof spiel_datum, "%Y.%m.%d", &t);
}

const char* pgn_datum() {
    return spiel_datum;
}

void pgn_datum_setzen(const std::string& datum) {
    std::snprintf(spiel_datum, sizeof spiel_datum, "%s", datum.c_str());
}

pgn_spiel_t pgn_record_spiel(const brett_t& start, farbname_t am_zug, int mensch_farbe,
                             int suchtiefe, const std::string& ergebnis, const char* datum) {
    // spieler_aus_tags reads the difficulty back out of this name, so the wording must match
    // there.
    const std::string computer_name = "Glimmerwick (difficulty " + std::to_string(suchtiefe) + ")";
    pgn_spiel_t partie = pgn_spiel_neu(
        start, am_zug, mensch_farbe == weiss ? "Human" : computer_name,
        mensch_farbe == weiss ? computer_name : "Human", datum, ergebnis, pgn_erste_nummer);
    // The record has no stored length here: an entry with von_x -1 ends it.
    for (int i = 0; history[i].von_x != -1; i++) {
        pgn_zug_anhaengen(
            &partie, {history[i].von_x, history[i].von_y, history[i].nach_x, history[i].nach_y});
    }
    return partie;
}

std::string pgn_text(const brett_t& start, int mensch_farbe, int suchtiefe, int sieger,
                     const char* datum) {
    return pgn_schreiben(
        pgn_record_spiel(start, farbe, mensch_farbe, suchtiefe, pgn_ergebnis(sieger), datum));
}

bool pgn_anhaengen(const char* datei, const std::string& text) {
    std::string warum;
    if (datei_anhaengen(datei, text, &warum)) return true;
    std::fprintf(stderr, "glimmerwick: cannot save the game in %s: %s\n",
                 pfad_gezeigt(datei).c_str(), warum.c_str());
    return false;
}

void pgn_speichern(int sieger, int mensch_farbe, int suchtiefe) {
    if (pgn_datei == nullptr) return;
    pgn_anhaengen(pgn_datei, pgn_text(merke_brett, mensch_farbe, suchtiefe, sieger, spiel_datum));
}

// Builds the text again and compares it byte for byte with the file's end, so a different date,
// difficulty or result counts as not saved.
bool pgn_gespeichert(int sieger, int mensch_farbe, int suchtiefe) {
    if (pgn_datei == nullptr) return false;
    const std::string text = pgn_text(merke_brett, mensch_farbe, suchtiefe, sieger, spiel_datum);
    std::string warum;
    const int fd = lesen_oeffnen(pgn_datei, &warum);
    if (fd < 0) return false;
    // The file's last bytes, as many as the game has, read through to the end.
    std::string ende;
    char puffer[4096];
    long n = 0;
    while ((n = stueck_lesen(fd, puffer, sizeof puffer)) > 0) {
        ende.append(puffer, static_cast<size_t>(n));
        // Cutting only past this size spares a move of the bytes on every read: for a text of 1000
        // bytes it happens above 6096 and leaves the last 1000.
        if (ende.size() > 2 * text.size() + sizeof puffer) ende.erase(0, ende.size() - text.size());
    }
    lesen_schliessen(fd);
    // n is 0 only at the end of the file; a failed read must not pass for a match.
    return n == 0 && ende.size() >= text.size() &&
           ende.compare(ende.size() - text.size(), text.size(), text) == 0;
}
