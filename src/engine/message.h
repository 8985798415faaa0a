// SPDX-License-Identifier: GPL-3.0-or-later
// The message line shown in the large font over the middle of the board; empty means none.
#pragma once

#include "types.h"

extern zug_lesbar_t message;

// Sets a text buffer, cutting what does not fit.
void text_setzen(zug_lesbar_t* ziel, const char* text);
