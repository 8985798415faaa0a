// SPDX-License-Identifier: GPL-3.0-or-later
// What the kept files are made of: a first line with their version, then "NAME VALUE"
// lines, each file's lines one table that its writer and its reader both walk. The values
// that more than one line holds are written and read here, one way each.
#pragma once

#include <optional>
#include <string>

// The version in a kept file's first line, vorne and then a number ("glimmerwick game 1"):
// 0 when the line is not one.
int version_lesen(const std::string& zeile, const std::string& vorne);

// A "NAME VALUE" line split at its first space; the value is empty when there is none.
struct name_wert_t {
    std::string name, wert;
};
name_wert_t name_wert(const std::string& zeile);

// "NAME VALUE\n" ("NAME\n" for an empty value), or nothing when the line has no value to
// write.
std::string zeile_schreiben(const char* name, const std::optional<std::string>& wert);

// A colour: "white" or "black".
std::string farbe_wort(int farbe);
bool farbe_lesen(const std::string& wert, int* farbe);

// A single digit from lo to hi.
bool ziffer_lesen(const std::string& wert, int lo, int hi, int* z);

// The type of a game's start: "random" (the back ranks shuffled) or "standard".
std::string typ_wort(bool zufall);
bool typ_lesen(const std::string& wert, int* zufall);

// A switch's state: "on" or "off".
std::string an_aus_wort(bool an);
bool an_aus_lesen(const std::string& wert, int* an);
