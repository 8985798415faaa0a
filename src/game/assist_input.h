// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer's part in --assist: the square under it, whose capture's explosion is shown.
#pragma once

// Follows the pointer at screen pixel (x, y) over the board; redraws the board when the marks
// it should show differ from those it shows (a capture target entered or left, or marks left
// out by a redraw with the pointer off, as after a hint), and only then.
void assist_zeiger(int x, int y);
