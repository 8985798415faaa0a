// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon in colour for an X desktop.
#pragma once

#include <SDL.h>

// SDL gives X only a bitmap icon in the window's hints; taskbars and docks read the picture
// in colour from the window's _NET_WM_ICON, which this sets (once the window exists). Does
// nothing on other displays and for an icon larger than 128 pixels a side.
void x11_colour_icon(SDL_Surface* icon);
