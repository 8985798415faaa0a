// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/blit.h"

#include <algorithm>
#include <cstdio>

#include "gfx/video.h"

// Draws pictures onto the screen or the back buffer and gathers the changed screen areas, so that
// many draws cost one push to the display. Blit passes its clipped area to AddThisRect, which
// fills blitrects until Update sends the list and empties it. BlitToBB shares blitrect but leaves
// the list alone, as the back buffer is not shown directly.
SDL_Rect blitrect = {0, 0, 0, 0};
std::array<SDL_Rect, blitrects_slots> blitrects{};
int blitrects_num = 0;

// Sets blitrect to the unclipped target area of a picture at (Xpos, Ypos).
static void set_blitrect(int Xpos, int Ypos, const SDL_Surface* image) {
    blitrect.x = static_cast<Sint16>(Xpos);
    blitrect.y = static_cast<Sint16>(Ypos);
    blitrect.w = static_cast<Uint16>(image->w);
    blitrect.h = static_cast<Uint16>(image->h);
}

// True when some of a w x h picture at (Xpos, Ypos) could show; otherwise says why.
static bool position_ok(int Xpos, int Ypos, int w, int h) {
    // A picture 40 wide is refused at Xpos -41 but drawn at -39, where one column still shows.
    if (Xpos < -w) {
        fprintf(stderr, "WRONG BLIT: Xpos is too small! - %d\n", Xpos);
    } else if (Xpos >= screen_width) {
        fprintf(stderr, "WRONG BLIT: Xpos is too big! - %d\n", Xpos);
    } else if (Ypos < -h) {
        fprintf(stderr, "WRONG BLIT: Ypos is too small!\n - %d", Ypos);
    } else if (Ypos >= screen_height) {
        fprintf(stderr, "WRONG BLIT: Ypos is too big! - %d\n", Ypos);
    } else {
        return true;
    }
    return false;
}

void Blit(int Xpos, int Ypos, SDL_Surface* image) {
    if (image == nullptr) {
        SDL_SetError("Blit of a picture that does not exist");
        ComplainAndExit();
    }
    set_blitrect(Xpos, Ypos, image);
    // A refused blit records nothing, so no area off the screen reaches the display.
    if (!position_ok(Xpos, Ypos, image->w, image->h)) return;
    // SDL clips the target rectangle in place, so blitrect must be set afresh before each call and
    // afterwards holds the area really drawn.
    if (SDL_UpperBlit(image, nullptr, Screen, &blitrect) < 0) {
        SDL_FreeSurface(image);
        ComplainAndExit();
    }
    AddThisRect(blitrect);
}

SDL_Rect ClipToScreen(SDL_Rect r) {
    // Clamps both edges rather than the width: x -10 with w 50 becomes 0 to 40, and an area wholly
    // outside has both edges on the same border, giving width 0.
    const int x0 = std::clamp<int>(r.x, 0, screen_width);
    const int y0 = std::clamp<int>(r.y, 0, screen_height);
    const int x1 = std::clamp<int>(r.x + r.w, 0, screen_width);
    const int y1 = std::clamp<int>(r.y + r.h, 0, screen_height);
    SDL_Rect c;
    c.x = static_cast<Sint16>(x0);
    c.y = static_cast<Sint16>(y0);
    c.w = static_cast<Uint16>(std::max(0, x1 - x0));
    c.h = static_cast<Uint16>(std::max(0, y1 - y0));
    return c;
}

void AddThisRect(SDL_Rect rect) {
    // Written before the limit is tested, which the spare slots allow: the 298th area lands in
    // slot 297, is taken off the count again, and the 297 before it are pushed.
    blitrects[blitrects_num] = ClipToScreen(rect);
    blitrects_num++;
    if (blitrects_num > blitrects_max) {
        fprintf(stderr, "Too many blits!\n");
        blitrects_num--;
        Update();
    }
}

void Update() {
    UpdateScreenRects(blitrects_num, blitrects.data());
    blitrects_num = 0;
}

void BlitToBB(int Xpos, int Ypos, SDL_Surface* image) {
    if (image == nullptr) {
        SDL_SetError("BlitToBB of a picture that does not exist");
        ComplainAndExit();
    }
    set_blitrect(Xpos, Ypos, image);
    if (BackBuffer == nullptr) return;  // its creation failed and was reported at start-up
    if (SDL_UpperBlit(image, nullptr, BackBuffer, &blitrect) < 0) {
        SDL_FreeSurface(image);
        ComplainAndExit();
    }
}

void CopySurface(SDL_Surface* from, SDL_Surface* to) {
    if (from != nullptr && to != nullptr) SDL_BlitSurface(from, nullptr, to, nullptr);
}
