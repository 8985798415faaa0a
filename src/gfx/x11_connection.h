// SPDX-License-Identifier: GPL-3.0-or-later
// The X display's connection, on which the waits sleep until an event arrives.
#pragma once

// The descriptor of the connection that SDL reads the window's events from; -1 before the
// video starts and on other displays.
int x11_event_descriptor();

// Whether events already read from that connection wait in Xlib's own queue, where no
// wait on the descriptor would see them.
bool x11_events_queued();
