// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wave_length.h"

#include <cstring>

namespace {

// Walks the chunks of a WAV file held in memory and turns the size of its samples into a playing
// time. The byte rate is remembered from the format chunk until the data chunk is met, so the
// format must come first. Numbers are put together byte by byte, lowest first, whatever the
// machine's own byte order.
uint32_t u32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

unsigned u16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}

// A format chunk's body: PCM in one of the plain kinds, its numbers agreeing.
bool format_usable(const unsigned char* body, wave_header_t* h) {
    const unsigned tag = u16(body), channels = u16(body + 2);
    const uint32_t rate = u32(body + 4), per_second = u32(body + 8);
    const unsigned block = u16(body + 12), bits = u16(body + 14);
    if (tag != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16)) return false;
    if (rate < 8000 || rate > 48000 || block != channels * bits / 8 || per_second != rate * block)
        return false;
    h->channels = channels;
    h->rate = rate;
    h->bits = bits;
    return true;
}

}  // namespace

bool wave_header(const unsigned char* bytes, size_t n, wave_header_t* header) {
    if (n < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return false;
    wave_header_t h;
    // Chunk by chunk: an id, a length, the contents, padded to an even length. Every format
    // chunk is checked, whichever one a decoder takes.
    for (size_t at = 12; n - at >= 8;) {
        const unsigned char* chunk = bytes + at;
        const size_t room = n - at - 8;
        const size_t length = u32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || room < 16 || !format_usable(chunk + 8, &h)) return false;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (h.rate == 0) return false;  // samples before their format
            h.whole = length <= room;
            h.data_bytes = h.whole ? length : room;
            *header = h;
            return true;
        }
        if (length >= room) return false;
        if (length & 1) h.padded = true;
        at += 8 + length + (length & 1);
    }
    return false;
}

long wave_ms(const unsigned char* bytes, size_t n) {
    wave_header_t h;
    if (!wave_header(bytes, n, &h)) return -1;
    return static_cast<long>(h.data_bytes * 1000 / (h.rate * h.channels * h.bits / 8));
}
