// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound.h"

#include <cstdio>
#include <cstdlib>

#include "gfx/data_files.h"
#include "sound/device.h"

int sound_wanted = 0;

namespace {

// Whether the device is open with every sound loaded, and whether the player muted it.
int an = 0;
int stumm = 0;
bool stop_at_exit = false;

// Loads every sound; the first that fails is named on standard error.
bool load_all(const char* data_folder) {
    for (const klang_zeile_t& k : klaenge) {
        char path[512];
        const char* why = "path too long";
        const int n = snprintf(path, sizeof path, "%s/sfx/%s", data_folder, k.datei);
        FILE* file = nullptr;
        if (n >= 0 && static_cast<size_t>(n) < sizeof path)
            file = OpenRegularFile(path, klang_bytes_max, &why);
        if (file == nullptr || !device_load(static_cast<int>(k.klang), file, klang_ms_max, &why)) {
            fprintf(stderr, "No sound: %s: %s\n", path, why);
            return false;
        }
    }
    return true;
}

}  // namespace

bool sound_start(const char* data_folder) {
    // While sound is on, this returns true without opening or loading anything again.
    if (!sound_wanted || an) return an;
    const char* why = "";
    if (!device_open(&why)) {
        const char* driver = getenv("SDL_AUDIODRIVER");
        fprintf(stderr, "No sound: the audio device cannot be opened: %s%s%s%s\n", why,
                driver ? " (SDL_AUDIODRIVER is \"" : "", driver ? driver : "", driver ? "\")" : "");
        return false;
    }
    // Closed before SDL's own exit handler, registered earlier, runs.
    if (!stop_at_exit) atexit(sound_stop);
    stop_at_exit = true;
    if (!load_all(data_folder)) {
        // Also frees the sounds loaded before the one that failed.
        device_close();
        return false;
    }
    an = 1;
    return true;
}

void sound_play(klang_t klang) {
    if (an && !stumm) device_play(static_cast<int>(klang));
}

int sound_toggle_mute() {
    stumm = !stumm;
    if (stumm && an) device_halt();
    return stumm;
}

void sound_stop() {
    an = 0;
    device_close();
}

bool sound_on() {
    return an;
}
