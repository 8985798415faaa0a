// SPDX-License-Identifier: GPL-3.0-or-later
// King danger: can the other side blow up a colour's king with one capture?
#pragma once

#include "types.h"

// -1 when seite has no king; 1 when the other side has a capture that destroys seite's king
// and not its own (the first such capture goes into *zug_p); 0 otherwise.
int im_schach(farbname_t seite, const brett_t* brett_p, zug_t* zug_p);
