// SPDX-License-Identifier: GPL-3.0-or-later
// Finding pictures in the data directory and loading them in the display format.
#pragma once

#include <SDL.h>

#include <array>

constexpr int datapath_size = 200;
constexpr int path_count = 5;

// The data directory in use: where the last picture was found.
extern std::array<char, datapath_size> DATAPATH;

// The candidate data directories, tried in order when a picture is not beside the last one.
extern const std::array<std::array<char, datapath_size>, path_count> PATH;

// Loads "gfx/" + datafile from the data directory, converted to the display format with an
// alpha channel. The caller owns the picture. Ends the process with status 2 when the
// picture is found in no directory or cannot be converted.
SDL_Surface* LoadImage(const char* datafile);

// False for a loaded picture whose pixels the display conversion cannot read: a depth below
// 8 or above 32 bits, no pixels, or rows shorter than the width (the picture loader can
// return such a surface for a damaged file).
bool picture_data_usable(const SDL_Surface* pic);
