// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the game shows, loaded once at start-up and kept until the process ends,
// and the picture of a piece code.
#pragma once

#include <SDL.h>

#include <array>

#include "font/font.h"
#include "gfx/video.h"
#include "gui/geometry.h"

// A piece in both colours: element 0 black (as loaded), element 1 white (made by White).
using piece_pics_t = std::array<SDL_Surface*, 2>;

constexpr int anim_frames = 15;

extern SDL_Surface* black;         // not drawn; its size is the size of one board square
extern SDL_Surface* white;         // not drawn; loaded so that the file must be present
extern SDL_Surface* select_pic;    // marker under the selected piece
extern SDL_Surface* board;         // full-screen background: board and panel
extern SDL_Surface* wood;          // full-screen background of the rules page
extern SDL_Surface* button;        // highlighted panel button; its size is the hit area
extern SDL_Surface* button_light;  // panel button that is not highlighted
extern piece_pics_t bauer;
extern piece_pics_t laeufer;
extern piece_pics_t koenig;
extern piece_pics_t dame;
extern piece_pics_t turm;
extern piece_pics_t springer;
extern SDL_Surface* atom;      // emblem at the top of the panel
extern SDL_Surface* atom_rot;  // the emblem in red, while the human is threatened
extern std::array<SDL_Surface*, anim_frames> anim;  // thinking animation, anim1.png first

extern SDL_Surface* Font;          // strip of the small font, the default font
extern FontInfo FontLargeData;     // the large font
extern FontInfo* const FontLarge;  // always &FontLargeData

// Loads every picture except the fonts, black.png first (it settles the data directory),
// and makes the white pieces. A square picture (black.png) of no area or too large for the
// board, or a board.png that does not cover the screen, is refused: see refuse_picture.
void load_images();

// The largest square for which eight squares fit between the board's margin and the panel's
// buttons (x 15 to 225) and between the margin and the bottom of the screen.
constexpr int square_max_w = (panel_x - brett_rand) / 8;
constexpr int square_max_h = (screen_height - brett_rand) / 8;

// Ends the process with status 2 when the font strip datafile, found in the data directory
// dir and measured, has no glyph (fewer than two marker runs).
void check_font(const FontInfo& font, const char* dir, const char* datafile);

// The picture of a piece code (-6..6, negative black), or null for a code that is no piece.
SDL_Surface* figur_pic(int figur);
