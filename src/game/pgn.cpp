// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/board.h"
#include "engine/notation/pgn.h"

// Builds PGN from the running game's globals and appends it to the file the user named. At the end
// of a game pgn_speichern passes merke_brett and the noted day to pgn_text, which has
// pgn_record_spiel walk the history and then turns the result into text. The date and first move
// number are shared state that must be set before the game is written.
const char* pgn_datei = nullptr;
int pgn_erste_nummer = 1;

namespace {

char spiel_datum[16] = "????.??.??";

// What went in of a game that could not be written whole comes out again, so that the file
// holds whole games only; where even that fails (a device), nothing more can be done.
void zurueckschneiden(int fd, off_t laenge) {
    if (ftruncate(fd, laenge) != 0) return;
}

}  // namespace

void pgn_spielbeginn() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    // When the local time cannot be had, the date already noted stays.
    if (localtime_r(&jetzt, &t) == nullptr) return;
    std::strftime(spiel_datum, sizeof spiel_datum, "%Y.%m.%d", &t);
}

const char* pgn_datum() { return spiel_datum; }

void pgn_datum_setzen(const std::string& datum) {
    // A longer date is cut to the 15 characters that fit.
    std::snprintf(spiel_datum, sizeof spiel_datum, "%s", datum.c_str());
}

pgn_spiel_t pgn_record_spiel(const brett_t& start, farbname_t am_zug, int mensch_farbe, int tiefe,
                             const std::string& ergebnis, const char* datum) {
    const std::string computer_name = "Glimmerwick (difficulty " + std::to_string(tiefe) + ")";
    pgn_spiel_t spiel = pgn_spiel_neu(start, am_zug, mensch_farbe == weiss ? "Human" : computer_name,
                                      mensch_farbe == weiss ? computer_name : "Human", datum,
                                      ergebnis, pgn_erste_nummer);
    for (int i = 0; history[i].von_x != -1; i++) {
        pgn_zug_anhaengen(&spiel, {history[i].von_x, history[i].von_y, history[i].nach_x,
                                   history[i].nach_y});
    }
    return spiel;
}

std::string pgn_text(const brett_t& start, int mensch_farbe, int tiefe, int sieger,
                     const char* datum) {
    return pgn_schreiben(pgn_record_spiel(start, farbe, mensch_farbe, tiefe, pgn_ergebnis(sieger), datum));
}

namespace {

// Opens the file to append to, as pictures are opened: without blocking (a FIFO without a
// reader would wait for ever), and only when it is a regular file. -1 with *fehler set else.
int oeffnen(const char* datei, struct stat* vorher, int* fehler) {
    if (stat(datei, vorher) == 0 && !S_ISREG(vorher->st_mode)) {
        *fehler = -1;
        return -1;
    }
    const int fd = open(datei, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0 || fstat(fd, vorher) != 0) {
        *fehler = errno;
    } else if (!S_ISREG(vorher->st_mode)) {
        *fehler = -1;
    } else {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    if (fd >= 0) close(fd);
    return -1;
}

// Whether the file ends in the middle of a line (a file edited by hand may). Looked at
// through a descriptor of its own: the one appended through cannot read.
bool endet_ohne_zeilenende(const char* datei, off_t laenge) {
    if (laenge <= 0) return false;
    const int fd = open(datei, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    char letztes = '\n';
    const bool mitten = pread(fd, &letztes, 1, laenge - 1) == 1 && letztes != '\n';
    close(fd);
    return mitten;
}

}  // namespace

bool pgn_anhaengen(const char* datei, const std::string& text) {
    struct stat vorher {};
    int fehler = 0;
    const int fd = oeffnen(datei, &vorher, &fehler);
    // A game starts on a line of its own, after a blank one.
    const std::string ganz = fd >= 0 && endet_ohne_zeilenende(datei, vorher.st_size) ? "\n\n" + text : text;
    for (size_t geschrieben = 0; fehler == 0 && geschrieben < ganz.size();) {
        const ssize_t n = write(fd, ganz.data() + geschrieben, ganz.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fehler = n < 0 ? errno : EIO;
            zurueckschneiden(fd, vorher.st_size);
            break;
        }
        geschrieben += static_cast<size_t>(n);
    }
    if (fd >= 0 && close(fd) != 0 && fehler == 0) fehler = errno;
    if (fehler == 0) return true;
    std::fprintf(stderr, "glimmerwick: cannot save the game in %s: %s\n", datei,
                 fehler < 0 ? "not a regular file" : std::strerror(fehler));
    return false;
}

void pgn_speichern(int sieger, int mensch_farbe, int tiefe) {
    if (pgn_datei == nullptr) return;
    pgn_anhaengen(pgn_datei, pgn_text(merke_brett, mensch_farbe, tiefe, sieger, spiel_datum));
}
