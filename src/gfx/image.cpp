#include "gfx/image.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

std::array<char, datapath_size> DATAPATH = {"/usr/local/share/glimmerwick"};

const std::array<std::array<char, datapath_size>, path_count> PATH = {{
    {"/usr/local/share/glimmerwick"},
    {"."},
    {"../"},
    {"Glimmerwick.app/Contents/Resources"},
    {"/usr/local/share/glimmerwick"},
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

SDL_Surface* LoadImage(const char* datafile) {
    char path[datapath_size];
    SDL_Surface* loaded = load_from_datapath(datafile, path, sizeof path);
    for (int i = 0; loaded == nullptr && i < path_count; ++i) {
        DATAPATH = PATH[i];
        loaded = load_from_datapath(datafile, path, sizeof path);
    }
    if (loaded == nullptr) cannot_load(path);

    SDL_Surface* converted = SDL_DisplayFormatAlpha(loaded);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) cannot_load(path);  // found, but not usable in the display format
    return converted;
}
