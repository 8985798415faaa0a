// SPDX-License-Identifier: GPL-3.0-or-later
// Which sound goes with what the screen shows.
#pragma once

#include "sound/sound.h"

// The explosion for a capture that destroys this many pieces: heavier as they grow.
klang_t blast_klang(int opfer);

// Told at every drawing of the emblem: the warning sounds when it turns red.
void emblem_gezeigt(bool rot);
