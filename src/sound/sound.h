// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds: played beside the game on the audio device, never in its way. Without
// --sound nothing here opens the device, and every call is a no-op.
#pragma once

#include <cstddef>
#include <iterator>

// What can be heard: each sound has a row of its own in klaenge below.
enum class klang_t {
    slide,
    blast1,
    blast2,
    blast3,
    blast4,
    warning,
    press,
    win,
    loss,
    draw,
    count
};

// A sound: which one, its file under the data folder's sfx/, and when it plays.
struct klang_zeile_t {
    klang_t klang;
    const char* datei;
    const char* wann;
};

// Every sound, in the order of klang_t. A new sound is a name in klang_t and its row here.
inline constexpr klang_zeile_t klaenge[] = {
    {klang_t::slide, "slide.wav", "a move's slide"},
    {klang_t::blast1, "blast1.wav", "an explosion that destroys at most two pieces"},
    {klang_t::blast2, "blast2.wav", "an explosion that destroys three or four"},
    {klang_t::blast3, "blast3.wav", "an explosion that destroys five or six"},
    {klang_t::blast4, "blast4.wav", "an explosion that destroys seven or more"},
    {klang_t::warning, "warning.wav", "the human's king can be blown up at once"},
    {klang_t::press, "press.wav", "a button pressed"},
    {klang_t::win, "win.wav", "the human won"},
    {klang_t::loss, "loss.wav", "the human lost"},
    {klang_t::draw, "draw.wav", "neither won"},
};

// Whether every sound has its row, in its place, with a file.
constexpr bool klaenge_vollstaendig() {
    if (std::size(klaenge) != static_cast<std::size_t>(klang_t::count)) return false;
    for (std::size_t i = 0; i < std::size(klaenge); i++) {
        if (static_cast<std::size_t>(klaenge[i].klang) != i || klaenge[i].datei == nullptr)
            return false;
    }
    return true;
}
static_assert(klaenge_vollstaendig(), "every sound of klang_t needs its row in klaenge, in order");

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
