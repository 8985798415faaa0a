// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing pictures onto the screen and the back buffer, and the dirty-rectangle list that
// collects the changed screen areas until one push to the display.
#pragma once

#include <SDL.h>

#include <array>

// Slots of the dirty list; at most blitrects_max of them are held between two pushes.
constexpr int blitrects_slots = 300;
constexpr int blitrects_max = 297;

extern SDL_Rect blitrect;  // the area of the latest Blit or BlitToBB, clipped to its target
extern std::array<SDL_Rect, blitrects_slots> blitrects;  // screen areas drawn since the push
extern int blitrects_num;                                // entries used in blitrects

// Draws the whole picture onto the screen at (Xpos, Ypos) and records the drawn area.
// A position from which nothing of the picture could show is reported and not drawn.
void Blit(int Xpos, int Ypos, SDL_Surface* image);

// Appends a screen area to the dirty list (clipped to the screen). The newest area beyond
// the limit is dropped, reported and the list is pushed.
void AddThisRect(SDL_Rect rect);

// The part of an area that lies on the screen; an area wholly off it becomes empty.
SDL_Rect ClipToScreen(SDL_Rect r);

// Pushes the dirty list to the display in one call and empties it.
void Update();

// Draws the whole picture into BackBuffer at (Xpos, Ypos); records nothing.
void BlitToBB(int Xpos, int Ypos, SDL_Surface* image);

// Copies a whole surface onto another (the fades' parking of the old picture); a missing
// surface, such as a buffer that could not be created, is left alone.
void CopySurface(SDL_Surface* from, SDL_Surface* to);
