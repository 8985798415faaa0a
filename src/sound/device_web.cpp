// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's audio device: Web Audio, driven from here. The browser decodes a sound in
// its own time, so what it is handed is checked first, as the desktop's mixer would check
// it; a page may only be heard once the player has pressed something, and a sound due
// before then is left out rather than saved up for that moment. The press that wakes the
// page is heard: its sound waits the moment the browser takes to resume.
#include <emscripten.h>

#include <vector>

#include "sound/device.h"
#include "sound/sound.h"
#include "sound/wave_length.h"

// The context, the decoded sounds and those playing live on the page's module.
// clang-format off
EM_JS(int, audio_open, (), {
    var Context = self.AudioContext || self.webkitAudioContext;
    if (!Context) return 0;
    var audio = {context: new Context(), sounds: [], playing: new Set(), broken: false,
                 woken: false, presses: ["pointerdown", "mousedown", "keydown", "touchstart"]};
    audio.wake = function() {
        audio.woken = true;
        if (audio.context.state === "suspended") audio.context.resume();
    };
    audio.presses.forEach(function(type) {
        document.addEventListener(type, audio.wake, true);
    });
    Module["glimmerwickAudio"] = audio;
    return 1;
});
// clang-format on

// The bytes are copied into a buffer of the page's own: the game's memory may be shared
// with its workers, which the decoder does not take.
// clang-format off
EM_JS(void, audio_load, (int slot, const unsigned char* bytes, int n), {
    var audio = Module["glimmerwickAudio"];
    var copy = HEAPU8.slice(bytes, bytes + n);
    audio.context.decodeAudioData(copy.buffer, function(decoded) {
        audio.sounds[slot] = decoded;
    }, function() {
        // One sound the browser cannot play silences them all, as on the desktop.
        if (!audio.broken) err("No sound: the browser cannot decode sound " + slot);
        audio.broken = true;
    });
});
// clang-format on

// clang-format off
EM_JS(void, audio_play, (int slot), {
    var audio = Module["glimmerwickAudio"];
    if (!audio || audio.broken || !audio.sounds[slot]) return;
    if (!audio.woken && audio.context.state !== "running") return;
    var source = audio.context.createBufferSource();
    source.buffer = audio.sounds[slot];
    source.connect(audio.context.destination);
    source.onended = function() { audio.playing.delete(source); };
    audio.playing.add(source);
    source.start();
});
// clang-format on

// clang-format off
EM_JS(void, audio_halt, (), {
    var audio = Module["glimmerwickAudio"];
    if (!audio) return;
    audio.playing.forEach(function(source) { source.stop(); });
    audio.playing.clear();
});
// clang-format on

// clang-format off
EM_JS(void, audio_close, (), {
    var audio = Module["glimmerwickAudio"];
    if (!audio) return;
    audio.presses.forEach(function(type) {
        document.removeEventListener(type, audio.wake, true);
    });
    audio.context.close();
    delete Module["glimmerwickAudio"];
});
// clang-format on

bool device_open(const char** why) {
    if (audio_open()) return true;
    *why = "this browser has no Web Audio";
    return false;
}

bool device_load(int slot, FILE* file, int max_ms, const char** why) {
    // As large as the file (which the opener held to klang_bytes_max), not the most a file
    // may be: ten sounds are read at every start.
    long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    if (size < 0 || size > klang_bytes_max) size = klang_bytes_max;
    std::rewind(file);
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    const size_t n = fread(bytes.data(), 1, bytes.size(), file);
    fclose(file);
    const long ms = wave_ms(bytes.data(), n);
    if (ms < 0) {
        *why = "not a sound";
        return false;
    }
    if (ms > max_ms) {
        *why = "too long";
        return false;
    }
    audio_load(slot, bytes.data(), static_cast<int>(n));
    return true;
}

void device_play(int slot) {
    audio_play(slot);
}

void device_halt() {
    audio_halt();
}

void device_close() {
    audio_halt();
    audio_close();
}
