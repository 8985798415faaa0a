// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the leaves of the tree of generated moves.
#pragma once

#include <cstdint>

#include "types.h"

// Leaves of the move tree of the given depth; a position without both kings is a leaf.
std::uint64_t perft(const brett_t* brett_p, farbname_t farbe, int tiefe);
