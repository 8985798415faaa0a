// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon: a picture of the data folders handed to the desktop.
#pragma once

// Loads the picture for the window's icon from the data folders, quietly: without it the
// window only has none. Between SDL's start and the first mode.
void SetWindowIcon(const char* datafile);
// Hands that icon in colour to an X desktop too, once the window exists.
void ShowWindowIcon();
