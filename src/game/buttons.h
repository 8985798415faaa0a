// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's buttons, in the menu and in a game: one table whose rows the drawing, the
// hit-test, the key cursor and the letters all read. A new button is one row there.
#pragma once

// Hands the table to the interface; before init_gui.
void knoepfe_einrichten();
