// SPDX-License-Identifier: GPL-3.0-or-later
// The files the game keeps: read whole, written whole through a temporary file that is
// renamed over the old one, moved aside when they cannot be used, and games appended. Every
// raw file call of the game's own files is here, so that a port with another file system
// changes one place.
#pragma once

#include <string>

// What reading a kept file gave.
enum class lesen_t { gelesen, fehlt, fehler };

// Reads a regular file of at most max bytes whole into *inhalt. fehlt when there is no such
// file; fehler, with *warum set, when it cannot be read, is no regular file or is larger.
lesen_t datei_lesen(const std::string& pfad, size_t max, std::string* inhalt, std::string* warum);

// Makes the folder and the folders above it, as the user's own; false with *warum set.
bool ordner_anlegen(const std::string& ordner, std::string* warum);

// Replaces the file with inhalt: written whole to a temporary file beside it, flushed to the
// disk and renamed over it, so that an end in the middle leaves the old file as it was.
// Makes the folder first. False with *warum set, the old file untouched and no temporary
// file left.
bool datei_ersetzen(const std::string& pfad, const std::string& inhalt, std::string* warum);

// Appends text to a regular file (made when missing), on a line of its own; opened without
// blocking, so that a FIFO in its place cannot stop the game. False with *warum set and the
// file holding exactly what it held before.
bool datei_anhaengen(const char* datei, const std::string& text, std::string* warum);

// Moves a file that cannot be used aside to PATH.bad (PATH.bad.2 and on when that is
// taken), never over another file. Returns the new name, or an empty string with *warum set.
std::string beiseite_legen(const std::string& pfad, std::string* warum);

// Removes a kept file that is no longer wanted; a missing file is no fault.
bool datei_entfernen(const std::string& pfad, std::string* warum);

// Opens a regular file to read a piece at a time (a long PGN file); -1 with *warum set.
int lesen_oeffnen(const std::string& pfad, std::string* warum);
// Up to n bytes of it; 0 at its end, -1 with errno set.
long stueck_lesen(int fd, char* puffer, size_t n);
void lesen_schliessen(int fd);

// The folder of the game named by an XDG variable: $VARIABLE/glimmerwick when it is an
// absolute path, else $HOME/standard/glimmerwick; empty when neither is set.
std::string xdg_ordner(const char* variable, const char* standard);
