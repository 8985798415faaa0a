// SPDX-License-Identifier: GPL-3.0-or-later
// How long a WAV file plays, from its header alone: where the decoder works later and on
// its own (the browser's), the game still says at once which file it cannot use.
#pragma once

#include <cstddef>

// The milliseconds a RIFF WAVE file of PCM samples plays: its data chunk's bytes (no more
// than the file holds) over the format's bytes per second. -1 when the bytes are not such
// a file.
long wave_ms(const unsigned char* bytes, size_t n);
