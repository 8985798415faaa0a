// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the leaves of the tree of generated moves.
#pragma once

#include <cstdint>

#include "types.h"

// Leaves of the move tree of the given depth; a position without both kings is a leaf.
std::uint64_t perft(const brett_t* brett_p, farbname_t farbe, int tiefe);

// Told, about once a second once a count has run for a second, how far it is: parts of the
// tree counted out of all, the leaves found in them, and the seconds since the start.
using perft_fortschritt_t = void (*)(int fertig, int teile, std::uint64_t blaetter,
                                     double sekunden);

// perft on threads threads (0: one per core); fortschritt, when given, is called on the
// calling thread. One count runs at a time.
std::uint64_t perft_parallel(const brett_t* brett_p, farbname_t farbe, int tiefe, int threads,
                             perft_fortschritt_t fortschritt);
