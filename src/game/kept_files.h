// SPDX-License-Identifier: GPL-3.0-or-later
// The files the game keeps: read whole, written whole through a temporary file that is
// renamed over the old one, moved aside when they cannot be used, and games appended; the
// lock that lets one game at a time keep them. Every raw file call of the game's own files
// is here, so that a port with another file system changes one place.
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
// disk and renamed over it, so that an end in the middle leaves the old file as it was. The
// temporary file is a new one of a name of its own (PATH.new-XXXXXX), never one that is
// there, so that two writers cannot write into one file. Makes the folder first. False with
// *warum set, the old file untouched and no temporary file left.
bool datei_ersetzen(const std::string& pfad, const std::string& inhalt, std::string* warum);

// Removes what writes of the file that were cut off left beside it: PATH.new (the name
// earlier versions wrote through) and PATH.new-XXXXXX, regular files only. Only for a file
// that no one else writes (sperre_nehmen).
void reste_entfernen(const std::string& pfad);

// What taking a lock gave.
enum class sperre_t { genommen, besetzt, fehler };

// Takes the lock file (made when missing, with its folder) for the rest of the process:
// the kernel lets it go when the process ends, however it ends. besetzt when another
// process holds it; fehler, with *warum set, when it cannot be taken at all.
sperre_t sperre_nehmen(const std::string& pfad, std::string* warum);

// Appends text to a regular file (made when missing), on a line of its own; opened without
// blocking, so that a FIFO in its place cannot stop the game. False with *warum set and the
// file cut back to what it held before, where the file system lets a part written be taken
// out again (a close that fails after the text went in leaves it there).
bool datei_anhaengen(const char* datei, const std::string& text, std::string* warum);

// Moves a file aside to PATH.bad, or PATH then endung (PATH.bad.2 and on when that is
// taken), never over another file. Returns the new name, or an empty string with *warum set.
std::string beiseite_legen(const std::string& pfad, std::string* warum,
                           const char* endung = ".bad");

// Whether there is anything of that name (a broken link too).
bool datei_da(const std::string& pfad);

// Removes a kept file that is no longer wanted; a missing file is no fault.
bool datei_entfernen(const std::string& pfad, std::string* warum);

// Opens a regular file to read a piece at a time (a long PGN file); -1 with *warum set.
int lesen_oeffnen(const std::string& pfad, std::string* warum);
// Up to n bytes of it; 0 at its end, -1 with errno set.
long stueck_lesen(int fd, char* puffer, size_t n);
void lesen_schliessen(int fd);

// A path as a message shows it: itself when it prints plainly, else quoted with its control
// bytes escaped, so that the message stays one printable line.
std::string pfad_gezeigt(const std::string& pfad);

// The folder of the game named by an XDG variable: $VARIABLE/glimmerwick when it is an
// absolute path, else $HOME/standard/glimmerwick; empty when neither is set.
std::string xdg_ordner(const char* variable, const char* standard);
