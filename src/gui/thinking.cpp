// SPDX-License-Identifier: GPL-3.0-or-later
#include "thinking.h"

#include <atomic>
#include <cstdint>

#include "geometry.h"
#include "gfx/blit.h"
#include "gfx/pump.h"
#include "gfx/ticker.h"
#include "gfx/video.h"
#include "pictures.h"
#include "ui_state.h"
#include "waits.h"

int animCounter = 0;

namespace {

// The timer's callbacks carry the number of the search they belong to, so that a callback
// still running after its timer was removed marks nothing for a later search.
std::atomic<std::uintptr_t> suche_nr{0};
std::atomic<bool> bild_faellig{false};
bool denkt = false;

}  // namespace

Uint32 think(Uint32 /*interval*/, void* dummy) {
    if (reinterpret_cast<std::uintptr_t>(dummy) == suche_nr.load()) bild_faellig.store(true);
    return 50;
}

void denk_bild() {
    if (!allow_timer) return;
    SDL_Surface* bild = anim[animCounter];
    SDL_Rect r;
    r.x = emblem_x;
    r.y = emblem_y;
    r.w = static_cast<Uint16>(bild->w);
    r.h = static_cast<Uint16>(bild->h);
    SDL_Rect ziel = r;
    SDL_UpperBlit(board, &r, Screen, &ziel);
    Blit(emblem_x, emblem_y, bild);
    animCounter++;
    Update();
    animCounter = animCounter % anim_frames;
    pump_events();
    SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS);
}

void denken_beginnt() {
    const std::uintptr_t nr = suche_nr.load() + 1;
    suche_nr.store(nr);
    bild_faellig.store(false);
    denkt = true;
    start_ticker(50, think, reinterpret_cast<void*>(nr));
}

void denken_endet() {
    stop_ticker();
    denkt = false;
    suche_nr.store(suche_nr.load() + 1);  // a late callback of this timer marks nothing
    bild_faellig.store(false);
}

void denken_laeuft() {
    pump_timers();
    if (denkt && bild_faellig.exchange(false)) denk_bild();
}
