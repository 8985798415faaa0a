// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line options of the analysis tool.
#pragma once

#include <string>

#include "engine/types.h"

struct optionen_t {
    std::string befehl;  // moves, perft, check, eval, search, hint, bench, replay
    brett_t brett{};
    farbname_t seite = weiss;  // side to move
    int tiefe = -1;            // --depth, -1 when not given
    bool divide = false;
    int threads = 0;  // --threads, 0 when not given
    bool hilfe = false;
    bool version = false;  // --version
    std::string pgn;       // --pgn FILE, for replay
    int spiel = 0;         // --game N, 0 when not given
};

// Reads the arguments; returns an empty string on success, else the one-line fault.
std::string optionen_lesen(int argc, char** argv, optionen_t* o);

// The usage text.
const char* benutzung();
