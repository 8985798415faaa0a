// SPDX-License-Identifier: GPL-3.0-or-later
// On 32-bit ARM: the evaluation's functions under their plain names, each the NEON build's
// (bitbrett_wertung_neon.cpp) where the processor has NEON, else the build for any ARMv7
// processor. The loader asks once, as it binds the program, through a resolver that the C
// library hands the processor's capability bits (the kernel's HWCAP).
#include "bitbrett.h"

namespace {

constexpr unsigned long hwcap_neon = 1ul << 12;  // HWCAP_NEON of the ARM kernel

}  // namespace

#define GLIMMERWICK_WAHL(name)                                              \
    decltype(name) name##_neon, name##_einfach;                             \
    extern "C" {                                                            \
    [[gnu::used]] static decltype(&name) name##_wahl(unsigned long hwcap) { \
        return (hwcap & hwcap_neon) ? name##_neon : name##_einfach;         \
    }                                                                       \
    }                                                                       \
    decltype(name) name __attribute__((ifunc(#name "_wahl")));

GLIMMERWICK_WAHL(punkte_schnell)
GLIMMERWICK_WAHL(kinder_vorbereiten)
GLIMMERWICK_WAHL(punkte_kind)
GLIMMERWICK_WAHL(ruhig_vorbereiten)
GLIMMERWICK_WAHL(ruhig_stueck)
GLIMMERWICK_WAHL(ruhig_zug_hoechstens)
GLIMMERWICK_WAHL(ruhig_hoechstens)
