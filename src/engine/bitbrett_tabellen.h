// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the bit-set layer, shared by its move generation and its evaluation: bit i
// stands for square index i; the neighbours of a square, its blast area, a knight's jumps,
// the rays on the empty board, and the sliding reach by table. They are built and checked
// when the engine is compiled.
#pragma once

#include <bit>
#include <cstdint>
#if defined(__arm__) && defined(__ARM_NEON)
#include <arm_neon.h>
#endif

#include "bitbrett.h"
#include "fixed_tables.h"

namespace bitbrett_intern {

using u64 = std::uint64_t;

#define IMMER_INLINE [[gnu::always_inline]] inline

// On x86-64 the functions that count bits most are built three times: for the processors
// with the bit-manipulation and vector sets of x86-64-v3, for those with the bit-count
// instruction alone, and for any; the loader picks the best the processor has. On 32-bit
// ARM the evaluation is built twice (below); elsewhere the compiler's own choice serves.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && \
    !defined(__SANITIZE_ADDRESS__)
#define GLIMMERWICK_BITZAEHLEN __attribute__((target_clones("arch=x86-64-v3", "popcnt", "default")))
#else
#define GLIMMERWICK_BITZAEHLEN
#endif

// On 32-bit ARM, whose baseline lacks NEON, the evaluation is built twice: once with NEON's
// bit count (GLIMMERWICK_NEON_BAU, -mfpu=neon) and once without, each under names of its
// own; bitbrett_wahl.cpp gives the plain names to the one the processor can run, chosen by
// the loader. Elsewhere a function has its plain name.
#if defined(GLIMMERWICK_NEON_BAU)
#define GLIMMERWICK_NAME(name) name##_neon
#elif defined(GLIMMERWICK_NEON_WAHL)
#define GLIMMERWICK_NAME(name) name##_einfach
#else
#define GLIMMERWICK_NAME(name) name
#endif

constexpr u64 bit(int a) {
    return u64{1} << a;
}

// The lowest square of m, 64 when m is empty. 32-bit ARM counts the trailing zeros of 32 bits
// in two instructions (reversing the bits, counting the leading zeros) but the compiler calls
// the library for 64; there the lower half, else the upper.
IMMER_INLINE int niedrigstes(u64 m) {
#if defined(__arm__)
    const auto unten = static_cast<std::uint32_t>(m);
    if (unten) return std::countr_zero(unten);
    return 32 + std::countr_zero(static_cast<std::uint32_t>(m >> 32));
#else
    return std::countr_zero(m);
#endif
}

struct tabellen_t {
    u64 nachbarn[64]{};           // the neighbour squares
    u64 bereich[64]{};            // the blast area: the square and its neighbours
    u64 springer[64]{};           // the knight's jumps
    u64 strahl[8][64]{};          // the squares of a ray on the empty board
    u64 laeufer_leer[64]{};       // the bishop's rays on the empty board
    u64 turm_leer[64]{};          // the rook's rays on the empty board
    bool aufsteigend[8]{};        // a ray runs towards higher square indices
    u64 bauer_schlag[2][64]{};    // a pawn's capture squares, nothing from its last row
    int springer_ziele[64][9]{};  // the jumps in generation order, ended by -1
    int koenig_ziele[64][9]{};    // the king's steps in generation order, ended by -1
    int wert_nachbarn[7][9]{};    // base value less one sixteenth per own neighbour
};

extern const tabellen_t tab;

// The sliding reach by table. The occupancy of a line's six inner squares becomes a six-bit
// index: a rank's by a shift, a diagonal's by a multiplication that moves each of its
// squares, one per file, onto the top row without carries, and a file's by a
// multiplication that turns it into a row. A rank's table gives the files reached from a
// file, which serve the diagonals too: copied to every row and cut to the diagonal. A
// file's table gives the squares reached on the first file. Every entry is the reach a walk
// along the rays finds, for every occupancy of the line, checked when the tables are built.
inline constexpr u64 datei_a = 0x0101010101010101ULL;
inline constexpr u64 datei_b = 0x0202020202020202ULL;
inline constexpr u64 datei_drehen = 0x0080402010080400ULL;

constexpr int reihe_index(int a, u64 belegt) {
    return static_cast<int>((belegt >> (a / 8 * 8 + 1)) & 63);
}
constexpr int datei_index(int a, u64 belegt) {
    return static_cast<int>((((belegt >> (a % 8)) & datei_a) * datei_drehen) >> 58);
}
constexpr int diagonal_index(u64 diagonale, u64 belegt) {
    return static_cast<int>(((belegt & diagonale) * datei_b) >> 58);
}

struct gleiter_t {
    std::uint8_t reihe[8][64]{};  // [file][index]: the files reached along a rank
    u64 datei[8][64]{};           // [row][index]: the squares reached on the first file
    u64 diagonale[2][64]{};       // [rays 0 and 3, rays 1 and 2][square]: the whole line
};

extern const gleiter_t gleiter;

IMMER_INLINE u64 diagonal_reichweite(int l, int a, u64 belegt) {
    const u64 linie = gleiter.diagonale[l][a];
    return (gleiter.reihe[a % 8][diagonal_index(linie, belegt)] * datei_a) & linie;
}

IMMER_INLINE u64 laeufer_reichweite(int a, u64 belegt) {
    return diagonal_reichweite(0, a, belegt) | diagonal_reichweite(1, a, belegt);
}

IMMER_INLINE u64 turm_reichweite(int a, u64 belegt) {
    return (u64{gleiter.reihe[a % 8][reihe_index(a, belegt)]} << (a / 8 * 8)) |
           (gleiter.datei[a / 8][datei_index(a, belegt)] << (a % 8));
}

// The number of squares in m. Where the compiler has no bit-count instruction for 64 bits
// (32-bit ARM, whose library call costs a call, a jump through the linkage table and the
// same steps): with NEON, its count of each byte's bits, added up pairwise; without, the
// same sum of bits in place: pairs, then nibbles, then bytes of the two halves, added up by
// one multiplication.
IMMER_INLINE int anzahl(u64 m) {
#if defined(__arm__) && defined(__ARM_NEON)
    const uint8x8_t bytes = vcnt_u8(vcreate_u8(m));
    return static_cast<int>(vget_lane_u64(vpaddl_u32(vpaddl_u16(vpaddl_u8(bytes))), 0));
#elif defined(__arm__)
    auto paare = [](std::uint32_t x) {
        x -= (x >> 1) & 0x55555555u;
        return (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    };
    // Each nibble of the two halves' sum holds at most 8.
    std::uint32_t x =
        paare(static_cast<std::uint32_t>(m)) + paare(static_cast<std::uint32_t>(m >> 32));
    x = (x & 0x0F0F0F0Fu) + ((x >> 4) & 0x0F0F0F0Fu);
    return static_cast<int>((x * 0x01010101u) >> 24);
#else
    return std::popcount(m);
#endif
}

// Calls tu(a) for every square a of m, lowest first: felder(m, JEDES(a) { ... }), the body
// always inlined, as IMMER_INLINE functions are. On 32-bit ARM a 64-bit set's step to its next
// square takes four instructions and its lowest square a branch, so each half is walked on its
// own, in 32 bits.
#define JEDES(a) [&](int a) __attribute__((always_inline))
template <class F>
IMMER_INLINE void felder(u64 m, F&& tu) {
#if defined(__arm__)
    for (auto x = static_cast<std::uint32_t>(m); x; x &= x - 1) tu(std::countr_zero(x));
    for (auto x = static_cast<std::uint32_t>(m >> 32); x; x &= x - 1) tu(32 + std::countr_zero(x));
#else
    for (; m; m &= m - 1) tu(std::countr_zero(m));
#endif
}

// The number of squares in m, a set that is most often empty: on 32-bit ARM, where a bit
// count takes several instructions, an empty set is told apart first.
IMMER_INLINE int anzahl_selten(u64 m) {
#if defined(__arm__)
    if (!m) return 0;
#endif
    return anzahl(m);
}

constexpr u64 zeile(int y) {
    return u64{0xFF} << (8 * y);
}
constexpr u64 datei(int x) {
    return datei_a << x;
}

// The signed base value of a code: positive for white pieces.
inline constexpr std::array<int, 13> wert_nach_code = [] {
    std::array<int, 13> w{};
    for (int f = 0; f <= 6; f++) {
        w[6 + f] = grundwert_start[f];
        w[6 - f] = -grundwert_start[f];
    }
    return w;
}();
constexpr int wert_signiert(int code) {
    return wert_nach_code[code + 6];
}

// The signed base values of the pieces on the squares of m, white's positive. Where bit
// counts are single instructions, by kind and colour without a branch; elsewhere square by
// square.
IMMER_INLINE int wert_summe(const bitbrett_t& bb, u64 m) {
    int summe = 0;
#if defined(__x86_64__) || defined(__aarch64__)
    for (int f = 1; f <= 6; f++)
        summe += grundwert_start[f] * (anzahl(m & bb.figuren[0][f]) - anzahl(m & bb.figuren[1][f]));
#else
    felder(
        m & (bb.alle[0] | bb.alle[1]), JEDES(a) { summe += wert_signiert(bb.code[a]); });
#endif
    return summe;
}

// The blast areas of the kings on the squares of koenige.
IMMER_INLINE u64 koenig_bereiche(u64 koenige) {
    u64 m = 0;
    for (; koenige; koenige &= koenige - 1) m |= tab.bereich[niedrigstes(koenige)];
    return m;
}

// The king's first square for colour index c, and whether that king may castle towards
// the h file (lang false) or the a file: the squares between it and the rook's corner are
// empty and the corner holds a rook of its colour.
constexpr int koenig_start(int c) {
    return c == 0 ? feld(4, 7) : feld(4, 0);
}
IMMER_INLINE bool rochade_frei(const bitbrett_t& bb, int c, bool lang) {
    const int b0 = c == 0 ? 56 : 0;
    const int turm = c == 0 ? 4 : -4;
    if (!lang) return bb.code[b0 + 5] == 0 && bb.code[b0 + 6] == 0 && bb.code[b0 + 7] == turm;
    return bb.code[b0 + 3] == 0 && bb.code[b0 + 2] == 0 && bb.code[b0 + 1] == 0 &&
           bb.code[b0] == turm;
}

}  // namespace bitbrett_intern
