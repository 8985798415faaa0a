// SPDX-License-Identifier: GPL-3.0-or-later
// Text for a descriptor whose reader may never read (standard output into a pipe nobody
// empties, a stopped terminal): written only while it takes it at once, so that the game is
// never held.
#pragma once

#include <string>

// Writes text to fd in pieces the descriptor takes without waiting. False, with *fehler set
// to the errno, when it cannot be written, EAGAIN when it takes no more now (full); what
// went before that stays written. The descriptor's own flags are left as they are: they are
// shared with whoever else writes there (the shell of the terminal).
bool ohne_warten_schreiben(int fd, const std::string& text, int* fehler);
