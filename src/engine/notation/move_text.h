// SPDX-License-Identifier: GPL-3.0-or-later
// Move notation: eight characters such as "Pe2-e4  " or "Qh5*f7++".
#pragma once

#include "engine/types.h"

// Writes the notation of the move that seite makes on the position before it.
void zuglesbar_func(const zug_t* zug_p, farbname_t seite, const brett_t* brett_p,
                    zug_lesbar_t* zuglesbar);
