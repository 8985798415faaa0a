// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation once more, for 32-bit ARM processors with NEON: the same source, built with
// -mfpu=neon, whose bit count is a few instructions in place of a sum of bit fields. Its
// functions are named *_neon; bitbrett_wahl.cpp picks them where the processor has NEON.
// Nothing else it compiles may be shared with other files: an inline function of a header
// that the compiler left out of line here would be one copy for the whole program, and the
// linker could give the NEON one to a processor without NEON. So everything the evaluation
// uses is always inlined or in its unnamed namespace: in an optimised build `nm` shows only
// the *_neon functions. Without optimisation the small constexpr helpers of the headers
// (bit, zeile, feld, ...) stay out of line and are shared; they do plain integer work, for
// which this compiler uses no NEON instruction (objdump shows none in them).
#define GLIMMERWICK_NEON_BAU 1
#include "bitbrett_wertung.cpp"
