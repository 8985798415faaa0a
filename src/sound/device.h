// SPDX-License-Identifier: GPL-3.0-or-later
// The audio device and the decoded sounds: the only place that talks to the sound library.
#pragma once

#include <cstdio>

// The format sounds are mixed in; the sound files are made in it, so they play unchanged.
constexpr int mix_rate = 22050;
constexpr int mix_channels = 1;
// Samples per mixing buffer: 23 ms, short enough that a sound starts with its frame.
constexpr int mix_buffer = 512;

// Opens the device; false, with why, when it cannot be had.
bool device_open(const char** why);

// Decodes the sound file into slot; takes file over and closes it. False, with why, when it
// is not a sound or plays longer than max_ms.
bool device_load(int slot, FILE* file, int max_ms, const char** why);

// Starts the sound in slot on a free channel.
void device_play(int slot);

// Stops every sound playing now.
void device_halt();

// Frees every sound and closes the device; nothing when it is not open.
void device_close();
