// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer's part in --assist: the square under it, whose capture's explosion is shown.
#pragma once

// Follows the pointer at screen pixel (x, y) over the board; redraws the board when the marks
// change with it (a capture target entered or left), and only then.
void assist_zeiger(int x, int y);
