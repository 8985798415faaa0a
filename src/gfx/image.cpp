// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/image.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The install location of the pictures' folder, set by the build from the install prefix.
#ifndef GLIMMERWICK_DATADIR
#define GLIMMERWICK_DATADIR "/usr/local/share/glimmerwick"
#endif
static_assert(sizeof(GLIMMERWICK_DATADIR) <= datapath_size,
              "the install location must fit the data directory's buffer");

std::array<char, datapath_size> DATAPATH = {GLIMMERWICK_DATADIR};

const std::array<std::array<char, datapath_size>, path_count> PATH = {{
    {GLIMMERWICK_DATADIR},
    {"."},
    {"../"},
    {"Glimmerwick.app/Contents/Resources"},
    {GLIMMERWICK_DATADIR},
}};

// Forms the picture's path under the present data directory and tries to load it. A path
// too long for the buffer is cut off and counts as not found.
static SDL_Surface* load_from_datapath(const char* datafile, char* path, size_t size) {
    const int n = snprintf(path, size, "%s/gfx/%s", DATAPATH.data(), datafile);
    if (n < 0 || static_cast<size_t>(n) >= size) {
        SDL_SetError("Path too long");
        return nullptr;
    }
    return IMG_Load(path);
}

// Reports a picture that cannot be had and ends the process.
[[noreturn]] static void cannot_load(const char* path) {
    fprintf(stderr, "Couldn't load %s: %s\n", path, SDL_GetError());
    exit(2);
}

bool picture_data_usable(const SDL_Surface* pic) {
    const SDL_PixelFormat* f = pic->format;
    if (f == nullptr || f->BitsPerPixel < 8 || f->BitsPerPixel > 32) return false;
    if (f->BytesPerPixel < 1 || f->BytesPerPixel > 4) return false;
    if (pic->w < 0 || pic->h < 0) return false;
    if (pic->w == 0 || pic->h == 0) return true;
    return pic->pixels != nullptr && pic->pitch >= pic->w * f->BytesPerPixel;
}

SDL_Surface* LoadImage(const char* datafile) {
    char path[datapath_size];
    SDL_Surface* loaded = load_from_datapath(datafile, path, sizeof path);
    for (int i = 0; loaded == nullptr && i < path_count; ++i) {
        DATAPATH = PATH[i];
        loaded = load_from_datapath(datafile, path, sizeof path);
    }
    if (loaded == nullptr) cannot_load(path);
    if (!picture_data_usable(loaded)) {
        SDL_SetError("the picture's pixel data is inconsistent");
        cannot_load(path);
    }

    SDL_Surface* converted = SDL_DisplayFormatAlpha(loaded);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) cannot_load(path);  // found, but not usable in the display format
    return converted;
}
