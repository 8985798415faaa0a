// SPDX-License-Identifier: GPL-3.0-or-later
// A WAV file's header read and checked before any decoder sees the file: the browser's
// decoder works later and on its own, so the game still says at once which file it cannot
// use; the desktop's decoder trusts the header's numbers (a rate or a block of 0 crash it)
// and takes no chunk's pad byte, so it is handed only files of the plain kinds the game's own
// sounds are.
#pragma once

#include <cstddef>
#include <cstdint>

// What the header says of a file that passed the check.
struct wave_header_t {
    unsigned channels = 0;    // 1 or 2
    unsigned rate = 0;        // samples a second, 8000 to 48000
    unsigned bits = 0;        // a sample's, 8 or 16
    uint64_t data_bytes = 0;  // the data chunk's, no more than the file holds
    bool whole = false;       // the data chunk is all in the file
    bool padded = false;      // a chunk before the samples has an odd length and a pad byte
};

// Reads the header of a RIFF WAVE file of PCM samples: 8 or 16 bits, one or two channels,
// 8000 to 48000 a second, the block and the bytes a second as those make them, every chunk
// before the samples inside the file. False when the bytes are not such a file.
bool wave_header(const unsigned char* bytes, size_t n, wave_header_t* header);

// The milliseconds such a file plays: its data chunk's bytes (no more than the file holds)
// over the format's bytes per second. -1 when the bytes are not such a file.
long wave_ms(const unsigned char* bytes, size_t n);
