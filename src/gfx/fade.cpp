// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/fade.h"

#include <SDL.h>

#include "gfx/blit.h"
#include "gfx/pump.h"
#include "gfx/video.h"

// The opacity of the new picture with t milliseconds left: 0 at the start, 255 at the end.
static Uint8 fade_alpha(int t, float speed) {
    return static_cast<Uint8>(~static_cast<int>(t / speed) & 0xff);
}

void FadeScreen(float speed) {
    if (BackBuffer == nullptr) return;  // nothing to fade to; start-up reported it
    // Without FadeBuffer the old picture cannot be restored each step: the new one is then
    // blended over the screen as it is, which ends in the same picture after the same time.
    if (FadeBuffer != nullptr) SDL_UpperBlit(Screen, nullptr, FadeBuffer, nullptr);

    int t = static_cast<int>(speed * 255.0f);
    while (t >= 0) {
        const Uint32 start = SDL_GetTicks();
        // The event filter sees a close request between two steps, not after the fade.
        pump_events();
        if (FadeBuffer != nullptr) {
            SDL_Rect src = blitrect;
            SDL_Rect dst = blitrect;
            SDL_UpperBlit(FadeBuffer, &src, Screen, &dst);
        }
        SDL_SetAlpha(BackBuffer, SDL_SRCALPHA, fade_alpha(t, speed));
        Blit(0, 0, BackBuffer);
        UpdateScreenRects(1, &blitrect);
        t -= static_cast<int>(SDL_GetTicks() - start);
    }

    SDL_SetAlpha(BackBuffer, 0, 0);
    Blit(0, 0, BackBuffer);
    UpdateScreenRects(1, &blitrect);
}
