// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the engine tests: positions from text, the reference case files.
#pragma once

#include <string>
#include <vector>

#include "engine/types.h"

// A board from a FEN placement; fails the test on a malformed one.
brett_t stellung(const std::string& placement);

// A board with the given pieces on an otherwise empty board: {x, y, code}.
struct figur_auf_feld {
    int x, y, code;
};
brett_t stellung(std::initializer_list<figur_auf_feld> figuren);

// The rows of a tab-separated case file of the reference folder, comment lines skipped.
std::vector<std::vector<std::string>> case_zeilen(const std::string& datei);

// Squares (x, y) as indices.
std::vector<int> felder(std::initializer_list<std::pair<int, int>> xy);

// A list ended by -1 as a vector.
std::vector<int> liste(const int* l);

// The notation without trailing blanks.
std::string notation_kurz(const zug_t& zug, farbname_t seite, const brett_t& b);

// Installs the fixed tables once for every test.
void tabellen_bereit();
