// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation once more, for 32-bit ARM processors with NEON: the same source, built with
// -mfpu=neon, whose bit count is a few instructions in place of a sum of bit fields. Its
// functions are named *_neon; bitbrett_wahl.cpp picks them where the processor has NEON.
#define GLIMMERWICK_NEON_BAU 1
#include "bitbrett_wertung.cpp"
