// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wave_length.h"

#include <cstdint>
#include <cstring>

namespace {

// Walks the chunks of a WAV file held in memory and turns the size of its samples into a playing
// time. The byte rate is remembered from the format chunk until the data chunk is met, so the
// format must come first. Numbers are put together byte by byte, lowest first, whatever the
// machine's own byte order.
uint32_t u32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

unsigned u16(const unsigned char* p) { return p[0] | (p[1] << 8); }

}  // namespace

long wave_ms(const unsigned char* bytes, size_t n) {
    if (n < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return -1;
    uint32_t bytes_per_second = 0;
    // Chunk by chunk: an id, a length, the contents, padded to an even length.
    for (size_t at = 12; n - at >= 8;) {
        const unsigned char* chunk = bytes + at;
        const size_t room = n - at - 8;
        const size_t length = u32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || room < 16) return -1;
            const unsigned pcm = u16(chunk + 8), channels = u16(chunk + 10);
            bytes_per_second = u32(chunk + 16);
            if (pcm != 1 || channels == 0 || bytes_per_second == 0) return -1;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (bytes_per_second == 0) return -1;  // samples before their format
            const uint64_t data = length < room ? length : room;
            // The product is 64 bits wide, so it cannot overflow: 66150 bytes at 44100 a second
            // give 1500 ms.
            return static_cast<long>(data * 1000 / bytes_per_second);
        }
        // With length below room, even the padding byte keeps at within n, so n - at in the loop
        // condition cannot wrap.
        if (length >= room) return -1;
        at += 8 + length + (length & 1);
    }
    return -1;
}
