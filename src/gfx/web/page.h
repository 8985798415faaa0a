// SPDX-License-Identifier: GPL-3.0-or-later
// What the game tells the page it runs in (page_web.cpp).
#pragma once

// The canvas is shown that many times as wide and high; 0 or 1 when no scale was asked
// for: then the largest whole multiple that fits the browser's window.
void page_scale(int scale);
