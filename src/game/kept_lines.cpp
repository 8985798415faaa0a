// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_lines.h"

#include "engine/types.h"

// Converts between the text lines of kept files and their values, writers paired with readers that
// accept exactly the words written. A reader that refuses a word leaves its target untouched.
int version_lesen(const std::string& zeile, const std::string& vorne) {
    // A line shorter than vorne simply compares unequal.
    if (zeile.compare(0, vorne.size(), vorne) != 0 || zeile.size() == vorne.size()) return 0;
    int v = 0;
    for (size_t i = vorne.size(); i < zeile.size(); i++) {
        // Tested before multiplying, so v peaks at 1000009 and cannot overflow; a further digit
        // gives 0.
        if (zeile[i] < '0' || zeile[i] > '9' || v > 100000) return 0;
        v = v * 10 + (zeile[i] - '0');
    }
    return v;
}

name_wert_t name_wert(const std::string& zeile) {
    const size_t leer = zeile.find(' ');
    if (leer == std::string::npos) return {zeile, ""};
    // Later spaces stay in the value: "a b c" gives "a" and "b c".
    return {zeile.substr(0, leer), zeile.substr(leer + 1)};
}

std::string zeile_schreiben(const char* name, const std::optional<std::string>& wert) {
    if (!wert) return {};
    return std::string(name) + (wert->empty() ? "" : " " + *wert) + "\n";
}

std::string farbe_wort(int farbe) {
    return farbe == weiss ? "white" : "black";
}

bool farbe_lesen(const std::string& wert, int* farbe) {
    if (wert != "white" && wert != "black") return false;
    *farbe = wert == "white" ? weiss : schwarz;
    return true;
}

bool ziffer_lesen(const std::string& wert, int lo, int hi, int* z) {
    // The length test comes first, so "10" and "" fail before wert[0] is compared.
    if (wert.size() != 1 || wert[0] < '0' + lo || wert[0] > '0' + hi) return false;
    *z = wert[0] - '0';
    return true;
}

std::string typ_wort(bool zufall) {
    return zufall ? "random" : "standard";
}

bool typ_lesen(const std::string& wert, int* zufall) {
    if (wert != "standard" && wert != "random") return false;
    *zufall = wert == "random";
    return true;
}

std::string an_aus_wort(bool an) {
    return an ? "on" : "off";
}

bool an_aus_lesen(const std::string& wert, int* an) {
    // Case and trailing spaces count: "On" is refused.
    if (wert != "on" && wert != "off") return false;
    *an = wert == "on";
    return true;
}
