// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_util.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/board.h"
#include "engine/notation/fen.h"
#include "engine/notation/move_text.h"

// Builds boards and reference rows for the engine tests and turns engine results into vectors and
// strings that compare directly. Both forms of stellung first make sure newGame has run, which a
// static flag limits to once per process. Boards and square lists share the index y * 8 + x.
void tabellen_bereit() {
    static bool fertig = false;
    if (!fertig) newGame();
    fertig = true;
}

brett_t stellung(const std::string& placement) {
    tabellen_bereit();
    brett_t b{};
    farbname_t seite = weiss;
    bool gegeben = false;
    const std::string fehler = fen_lesen(placement, &b, &seite, &gegeben, true);
    EXPECT_EQ(fehler, "") << placement;
    return b;
}

brett_t stellung(std::initializer_list<figur_auf_feld> figuren) {
    tabellen_bereit();
    brett_t b{};
    // Row 0 is black's back rank, so {4, 7, 6} lands on index 60; a repeated square keeps the last
    // code.
    for (const auto& f : figuren) b[f.y * 8 + f.x] = f.code;
    return b;
}

std::vector<std::vector<std::string>> case_zeilen(const std::string& datei) {
    std::ifstream in(std::string(GLIMMERWICK_CASES_DIR) + "/" + datei);
    // A missing file fails the test but still returns, with no rows.
    EXPECT_TRUE(in.good()) << "missing reference file " << datei;
    std::vector<std::vector<std::string>> zeilen;
    std::string zeile;
    while (std::getline(in, zeile)) {
        if (zeile.empty() || zeile[0] == '#') continue;
        std::vector<std::string> felder;
        std::stringstream ss(zeile);
        std::string f;
        while (std::getline(ss, f, '\t')) felder.push_back(f);
        // A tab at the end of a row adds no empty last field.
        zeilen.push_back(felder);
    }
    return zeilen;
}

std::vector<int> felder(std::initializer_list<std::pair<int, int>> xy) {
    std::vector<int> v;
    for (auto [x, y] : xy) v.push_back(y * 8 + x);
    return v;
}

// Reads until -1, so the list must contain one.
std::vector<int> liste(const int* l) {
    std::vector<int> v;
    while (*l != -1) v.push_back(*l++);
    return v;
}

std::string notation_kurz(const zug_t& zug, farbname_t seite, const brett_t& b) {
    zug_lesbar_t text;
    zuglesbar_func(&zug, seite, &b, &text);
    std::string s = text.data();
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}
