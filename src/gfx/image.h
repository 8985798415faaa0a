// SPDX-License-Identifier: GPL-3.0-or-later
// Finding pictures in the data directory and loading them in the display format.
#pragma once

#include <SDL.h>

#include <array>

#include "gfx/data_folders.h"

// No picture may be wider or higher than this: none of their roles can use more, and a
// larger one would only cost memory.
constexpr int picture_max = 1024;
// A font strip holds every glyph side by side in one row: room for 256 glyphs of 32 pixels
// (and within what a surface's row length can hold).
constexpr int font_strip_max_w = 8192;

// The data directory in use: where the last picture was found.
extern std::array<char, datapath_size> DATAPATH;

// The candidate data directories, tried in order when a picture is not beside the last one.
extern const std::array<std::array<char, datapath_size>, path_count> PATH;

// Loads "gfx/" + datafile from the data directory, converted to the display format with an
// alpha channel. The caller owns the picture. Only regular files are opened, and read as PNG
// only. Ends the process with status 2 when the picture is found in no directory (the line
// names every path tried and why it failed), is not a PNG, is larger than max_w x max_h, or
// cannot be converted.
SDL_Surface* LoadImage(const char* datafile, int max_w = picture_max, int max_h = picture_max);

// False for a loaded picture whose pixels the display conversion cannot read: a depth below
// 8 or above 32 bits, one byte a pixel without a palette, no pixels, or rows shorter than
// the width (the picture loader can return such a surface for a damaged file).
bool picture_data_usable(const SDL_Surface* pic);

// A picture read, or why not. refused: it was read but cannot be used (not a PNG, too large,
// pixels the conversion cannot read); else a null picture could not be decoded at all.
struct picture_read_t {
    SDL_Surface* pic = nullptr;
    const char* why = nullptr;
    bool refused = false;
};

// Reads a PNG picture of at most max_w x max_h from rw, and closes rw. Every picture the
// game ships is a PNG: the other formats' decoders are never reached. The PNG library's own
// messages are kept off standard error.
picture_read_t ReadPicture(SDL_RWops* rw, int max_w, int max_h);

// The same for the file at path, opened as a regular file only (OpenRegularFile): a null
// picture that is not refused could not be opened, and why says so.
picture_read_t ReadPictureFile(const char* path, int max_w, int max_h);

// Reports a picture that was read but cannot be used, and ends the process with status 2.
[[noreturn]] void refuse_picture(const char* dir, const char* datafile, const char* why);
