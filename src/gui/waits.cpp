// The turn loop's waits and the pointer-event switch.
#include <SDL.h>

#include "events.h"
#include "gui.h"

void zeiger_schalten(int an) {
    if (an) {
        SDL_EventState(SDL_MOUSEMOTION, SDL_ENABLE);
        SDL_EventState(SDL_MOUSEBUTTONDOWN, SDL_ENABLE);
    } else {
        SDL_EventState(SDL_MOUSEBUTTONDOWN, SDL_IGNORE);
        SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    }
}

void ereignis_warten() {
    SDL_WaitEvent(&event);
}

void warten_ms(int ms) {
    SDL_Delay(static_cast<Uint32>(ms));
}
