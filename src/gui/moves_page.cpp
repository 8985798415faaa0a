// SPDX-License-Identifier: GPL-3.0-or-later
#include "moves_page.h"

int moves_page = 0;

bool moves_page_shown() {
    return moves_page != 0;
}
