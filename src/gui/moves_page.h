// SPDX-License-Identifier: GPL-3.0-or-later
// The moves page: the game's record in place of the board, as the rules page shows the rules.
#pragma once

extern int moves_page;  // the moves page replaces the board

bool moves_page_shown();
