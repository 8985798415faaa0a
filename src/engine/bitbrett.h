// SPDX-License-Identifier: GPL-3.0-or-later
// The position as sets of squares (one bit per square index), for the search's hot path:
// moves applied without touching the 64-int board, and an evaluation that gives exactly the
// totals of punkte (eval.h) from precomputed tables and bit counts.
#pragma once

#include <cstdint>

#include "types.h"

// Bit i stands for square index i. Colour index 0 is white, 1 black.
struct bitbrett_t {
    std::uint64_t figuren[2][7];  // [colour][magnitude 1..6]; entry 0 unused
    std::uint64_t alle[2];        // every piece of a colour
    std::int8_t code[64];         // the piece codes, as on the brett_t
};

// The bit sets of a board.
void bitbrett_aus(const brett_t* brett_p, bitbrett_t* bb);

// Applies a move exactly as anwenden does on the board.
void bitbrett_anwenden(bitbrett_t* bb, const zug_t* zug_p);

// The totals of punkte for the position with farbe to move; counts no evaluation.
void punkte_schnell(farbname_t farbe, const bitbrett_t& bb, int* punkte_weiss_p,
                    int* punkte_schwarz_p);

// What the evaluations after the quiet moves of one position can share. After a quiet
// move of farbe the enemy is to move, and the terms of each of its pieces but the pawns
// (value, reach, captures) stay as they were unless the move changed a square they depend
// on: those terms are kept here per piece, with the squares they depend on. The neighbour
// terms (a piece's value less a sixteenth per own neighbour) change only beside the squares
// the move changes.
struct kinder_wertung_t {
    std::uint64_t belegt;       // the occupied squares before the move
    std::uint64_t eigen;        // the mover's pieces
    int nachbarwert[64];        // by square of the mover's pieces: their neighbour terms
    int nachbarn_eigen;         // and their sum
    int nachbarn_bauern_feind;  // those of the enemy's pawns
    int summe;                  // the sum of wert
    int wert[64];               // by square of an enemy piece: its value terms
    std::uint64_t schlag[64];   // its capture targets
    std::uint64_t abh[64];      // the squares whose change could change those
};

// Prepares k for the positions after the quiet moves of farbe in bb.
void kinder_vorbereiten(const bitbrett_t& bb, farbname_t farbe, kinder_wertung_t* k);

// The totals of punkte_schnell(-farbe, kind) for kind, the position after a quiet move (no
// capture) of farbe in the position k was prepared for.
void punkte_kind(const kinder_wertung_t& k, farbname_t farbe, const bitbrett_t& kind,
                 int* punkte_weiss_p, int* punkte_schwarz_p);

// What the bounds on the scores of the quiet moves of one position share: the totals as
// they stand before the move, the enemy's as the side to move, the mover's without the
// penalties of the enemy's captures, which can only lower it.
struct ruhig_basis_t {
    bool gueltig;                 // both kings are on the board
    int gegner;                   // the enemy's total
    int eigen;                    // the mover's
    int bauern_ueber;             // what the enemy's pawns add above what no move takes
    std::uint64_t bauern_abh;     // the squares that depends on
    int ueber[64];                // by square of another enemy piece: the same for it
    std::uint64_t abhaengig[64];  // by square: the enemy's pieces whose terms depend on it
    std::uint64_t strafziele;     // the enemy's pieces whose capture costs the enemy a penalty
    std::uint64_t gegner_zone;    // the blast areas of the enemy's kings
    int koenige;                  // the enemy's kings
};

// What the bounds on the quiet moves of one piece share.
struct ruhig_stueck_t {
    int von;                 // the piece's square
    int mehr;                // what leaving it adds at most to the mover's total
    std::uint64_t diagonal;  // the lines through it, as if the piece were gone
    std::uint64_t gerade;
    int laeufer_offen;  // the mover's pieces that see along them
    int tuerme_offen;
    int offen;  // and the captures they could open, at most
};

// Prepares r for the quiet moves of farbe in bb, k being prepared for them too.
void ruhig_vorbereiten(const bitbrett_t& bb, farbname_t farbe, const kinder_wertung_t& k,
                       ruhig_basis_t* r);

// Prepares st for the quiet moves of farbe's piece on a.
void ruhig_stueck(const ruhig_basis_t& r, const bitbrett_t& bb, farbname_t farbe, int a,
                  ruhig_stueck_t* st);

// A number that the static score of zug, a quiet move of farbe's piece that st was prepared
// for, does not exceed; for a promotion or castling the largest int.
int ruhig_zug_hoechstens(const ruhig_basis_t& r, const ruhig_stueck_t& st, const bitbrett_t& bb,
                         farbname_t farbe, const zug_t& zug);

// A number that no static score of a quiet move (not a capture) of farbe in bb exceeds.
int ruhig_hoechstens(const bitbrett_t& bb, farbname_t farbe);

// Every generated move of farbe, in the order and with the count of zuege_erzeugen.
int zuege_erzeugen_schnell(const bitbrett_t& bb, farbname_t farbe, zug_t* zuege);

// The number of moves zuege_erzeugen_schnell generates for farbe, counted without listing them.
int zuege_zaehlen_schnell(const bitbrett_t& bb, farbname_t farbe);

// Whether zug is among the moves that zuege_erzeugen_schnell generates for farbe; any
// squares, on the board or not, may be asked about.
bool zug_erzeugt_schnell(const bitbrett_t& bb, farbname_t farbe, const zug_t& zug);
