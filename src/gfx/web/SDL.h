// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's SDL with the SDL 1.2 calls the game makes that it lacks or shapes otherwise:
// the one-argument event filter, event states, a repeating timer whose id is a pointer,
// taking events from the queue that the filter fills, and an update that shows the screen
// (the browser's screen is a canvas that every blit reaches at once, so the page shows a
// copy of it, made at each update). Only the web build puts this folder
// before the browser's own SDL headers; the calls are done in gfx (events_web.cpp).
#ifndef GLIMMERWICK_WEB_SDL_H
#define GLIMMERWICK_WEB_SDL_H

#include_next <SDL.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*glimmerwick_event_filter)(const SDL_Event* event);
void glimmerwick_set_event_filter(glimmerwick_event_filter filter);
glimmerwick_event_filter glimmerwick_get_event_filter(void);
Uint8 glimmerwick_event_state(Uint32 type, int state);
int glimmerwick_peep_events(SDL_Event* events, int count, SDL_eventaction action, Uint32 from,
                            Uint32 to);

typedef struct glimmerwick_timer* glimmerwick_timer_id;
typedef Uint32 (*glimmerwick_timer_callback)(Uint32 interval, void* param);
glimmerwick_timer_id glimmerwick_add_timer(Uint32 interval, glimmerwick_timer_callback callback,
                                           void* param);
SDL_bool glimmerwick_remove_timer(glimmerwick_timer_id timer);

void glimmerwick_update_rects(SDL_Surface* screen, int count, SDL_Rect* rects);

#ifdef __cplusplus
}
#endif

#define SDL_EventFilter glimmerwick_event_filter
#define SDL_SetEventFilter glimmerwick_set_event_filter
#define SDL_GetEventFilter glimmerwick_get_event_filter
#define SDL_EventState glimmerwick_event_state
#define SDL_PeepEvents glimmerwick_peep_events
#define SDL_TimerID glimmerwick_timer_id
#define SDL_AddTimer glimmerwick_add_timer
#define SDL_RemoveTimer glimmerwick_remove_timer
#define SDL_UpdateRects glimmerwick_update_rects

#endif
