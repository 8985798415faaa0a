// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds: played beside the game on the audio device, never in its way. Without
// --sound nothing here opens the device, and every call is a no-op.
#pragma once

// What can be heard.
enum class klang_t {
    slide,   // a move's slide
    blast1,  // explosions, by weight: two pieces destroyed,
    blast2,  // three or four,
    blast3,  // five or six,
    blast4,  // seven or more
    warning, // the human's king can be blown up at once
    press,   // a button pressed
    win,     // the human won,
    loss,    // lost,
    draw,    // or neither did
    count
};

// The sound files, under the data folder's sfx/, in the order of klang_t.
extern const char* const klang_datei[static_cast<int>(klang_t::count)];

// No sound file may play longer than this, nor be larger than klang_bytes_max.
constexpr int klang_ms_max = 3000;
constexpr long klang_bytes_max = 1L << 20;

// Asked for with --sound; --nosound clears it again.
extern int sound_wanted;

// When sound is wanted: opens the audio device and loads every sound from data_folder/sfx.
// A device that cannot be had, or a sound file that is missing, too long or not a sound,
// leaves the game silent with one line on standard error. Returns whether sound is on.
bool sound_start(const char* data_folder);

// Starts a sound and returns at once; it mixes with whatever else plays.
void sound_play(klang_t klang);

// Silences what plays and every sound after, or lets them be heard again. Returns the new
// state: 1 muted, 0 not.
int sound_toggle_mute();

// Stops every sound and closes the device (also run at exit once the device is open).
void sound_stop();

// Whether the device is open with every sound loaded.
bool sound_on();
