// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the marks of --assist, in the game's own palette (the selection marker's gold and
// dark brown, the warning emblem's reds), each a picture of one square blitted as the pieces
// are, so that they reach the display with the board's own push.
#pragma once

#include "assist_marks.h"

// Whether the marks stand on the board now: with --assist, in a game, on the board (not a
// page in its place), and while the human's move is awaited or the game has ended, with the
// pointer's events on. So never during the computer's turn, its thinking, a slide, a quake
// or a fade, which all run with the pointer's events off.
bool assist_shown();

// The marks the board shows now: the record's last move, the selected piece, and the key
// cursor's square while it is drawn on the board, else the pointer's.
void assist_marks_now(assist_marks_t* marks);

// The marks the board on the screen shows: those of its last full redraw (none when they
// were not shown then, say while a hint moved the selection with the pointer off).
const assist_marks_t& assist_marks_drawn();

// The tints, under the selection marker and the pieces; and the dots, rings and crosses
// over them. Both draw nothing unless assist_shown().
void draw_assist_under();
void draw_assist_over();
