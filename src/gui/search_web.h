// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's game searches away from the page's own thread (search_web.cpp).
#pragma once

// Puts the search away from the page's thread in the place of the computer's search; the
// hooks installed then are the ones it shows the thinking with.
void suche_abseits_einrichten();
