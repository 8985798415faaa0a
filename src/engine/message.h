// The message line shown in the large font over the middle of the board; empty means none.
#pragma once

#include "types.h"

extern zug_lesbar_t message;
