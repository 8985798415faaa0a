// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_end.h"

#include "engine/board.h"
#include "engine/computer.h"
#include "engine/movegen.h"
#include "record.h"

// Judges a game from the board and the record of moves. spielstand tests for the kings first, so
// moves are generated only with both on the board, and a side without a move outranks a full
// record. sieger names a winner only for a missing king.
spielstand_t spielstand(const brett_t* brett_p, farbname_t am_zug) {
    if (!hat_koenig(weiss, brett_p) || !hat_koenig(schwarz, brett_p)) {
        return spielstand_t::koenig_fehlt;
    }
    zugliste_t zuege;
    if (zuege_erzeugen(brett_p, am_zug, &zuege) == 0) return spielstand_t::kein_zug;
    if (history_voll()) return spielstand_t::record_voll;
    return spielstand_t::laeuft;
}

int sieger(const brett_t* brett_p, farbname_t letzter, spielstand_t stand) {
    if (stand != spielstand_t::koenig_fehlt) return 0;
    // The last mover keeps its king: it won. Else it blew up its own king alone.
    if (hat_koenig(letzter, brett_p)) return letzter;
    if (hat_koenig(-letzter, brett_p)) return -letzter;
    return 0;
}

void computer_spielt(farbname_t seite, int suchtiefe, const brett_t* brett_p, zug_t* zug,
                     int* punkte_int) {
    computer_zug(seite, suchtiefe, brett_p, zug, punkte_int, 1);
    // A von_x of -1 marks "no move"; depth 0 is not tried again with depth 0.
    if (zug->von_x == -1 && suchtiefe > 0) computer_zug(seite, 0, brett_p, zug, punkte_int, 1);
}
