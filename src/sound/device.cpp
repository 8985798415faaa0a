// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <vector>

#include "gfx/data_files.h"
#include "sound/sound.h"
#include "sound/wave_length.h"

namespace {

std::array<Mix_Chunk*, static_cast<int>(klang_t::count)> chunks = {};
bool device_ready = false;
int bytes_per_ms = 0;  // of the format the device mixes in

// Starts the audio and opens the device in the mixing format. The sound systems SDL tries
// (ALSA, PulseAudio) write their own complaints on standard error while they look for a
// device; what the game says instead is one line, so standard error is quiet meanwhile (at
// start-up, when no other thread writes).
bool open_quietly(const char** why) {
    const quiet_stderr_t quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        *why = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(mix_rate, AUDIO_S16SYS, mix_channels, mix_buffer) < 0) {
        *why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

bool device_open(const char** why) {
    if (!open_quietly(why)) return false;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    bytes_per_ms = rate * channels * ((format & 0xff) / 8) / 1000;
    if (bytes_per_ms <= 0) bytes_per_ms = 1;
    device_ready = true;
    return true;
}

bool device_load(int slot, FILE* file, int max_ms, const char** why) {
    // Read whole (the opener held it to klang_bytes_max) and its header checked first: the
    // mixer's decoder believes what a header says, and a broken one crashes it or makes it
    // ask for gigabytes. A file cut short is no sound either, as the decoder would find. Nor
    // is one with a pad byte after a chunk: SDL's reader takes none, reads the chunks from that
    // byte on as other chunks than the check saw, and believes a format the check never saw.
    std::vector<unsigned char> bytes(static_cast<size_t>(klang_bytes_max) + 1);
    const size_t n = std::fread(bytes.data(), 1, bytes.size(), file);
    const bool read_whole = !std::ferror(file) && n < bytes.size();
    std::fclose(file);
    wave_header_t header;
    if (!read_whole || !wave_header(bytes.data(), n, &header) || !header.whole || header.padded) {
        *why = "not a sound";
        return false;
    }
    if (wave_ms(bytes.data(), n) > max_ms) {
        *why = "too long";
        return false;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(n)), 1);
    if (chunk == nullptr) {
        *why = "not a sound";
        return false;
    }
    if (chunk->alen / static_cast<Uint32>(bytes_per_ms) > static_cast<Uint32>(max_ms)) {
        Mix_FreeChunk(chunk);
        *why = "too long";
        return false;
    }
    chunks[slot] = chunk;
    return true;
}

void device_play(int slot) {
    if (device_ready && chunks[slot] != nullptr) Mix_PlayChannel(-1, chunks[slot], 0);
}

void device_halt() {
    if (device_ready) Mix_HaltChannel(-1);
}

void device_close() {
    if (!device_ready) return;
    device_ready = false;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();  // waits for the mixing thread, which then touches no chunk
    for (Mix_Chunk*& c : chunks) {
        if (c != nullptr) Mix_FreeChunk(c);
        c = nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
