// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon: a picture of the data folders handed to the desktop before the mode.
#include "gfx/window_icon.h"

#include <SDL.h>

#include <cstdio>

#include "gfx/image.h"
#include "gfx/video.h"
#include "gfx/x11_icon.h"

namespace {

SDL_Surface* icon = nullptr;  // kept for the window's property, which needs the window

// The picture under one data folder, read as every picture is (a regular file, PNG only,
// of a sensible size), or null.
SDL_Surface* icon_under(const char* folder, const char* datafile) {
    if (folder[0] == '\0') return nullptr;
    char path[datapath_size + 64];
    const int n = snprintf(path, sizeof path, "%s/gfx/%s", folder, datafile);
    if (n < 0 || static_cast<size_t>(n) >= sizeof path) return nullptr;
    return ReadPictureFile(path, picture_max, picture_max).pic;
}

}  // namespace

void SetWindowIcon(const char* datafile) {
    // Where the pictures will be looked for, in the same order; a folder named by the user
    // is the only one.
    SDL_Surface* pic = icon_under(DATAPATH.data(), datafile);
    if (USERPATH[0] == '\0') {
        if (pic == nullptr) pic = icon_under(EXEPATH.data(), datafile);
        if (pic == nullptr) pic = icon_under(SOURCEPATH.data(), datafile);
        for (int i = 0; pic == nullptr && i < path_count; i++)
            pic = icon_under(PATH[i].data(), datafile);
    }
    if (pic == nullptr) return;
    SDL_WM_SetIcon(pic, nullptr);  // its alpha says what belongs to the icon
    if (icon != nullptr) SDL_FreeSurface(icon);
    icon = pic;
}

void ShowWindowIcon() {
    if (icon != nullptr) x11_colour_icon(icon);
}
