// SPDX-License-Identifier: GPL-3.0-or-later
// Events on the graphical side: the record the waits receive into, and the filter that
// handles every event inside them.
#pragma once

#include <SDL.h>

// The record into which the waits receive dequeued events; its content is not read.
extern SDL_Event event;

// The game's event filter, handed over before init_gui, which installs it last.
extern SDL_EventFilter event_filter;
