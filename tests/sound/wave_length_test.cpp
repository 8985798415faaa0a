// SPDX-License-Identifier: GPL-3.0-or-later
// The length of a WAV file read from its header, as the browser's device checks a sound
// before the browser decodes it.
#include "sound/wave_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Least significant byte first, as RIFF stores its numbers; each cast keeps the low eight bits.
// 44100, which is 0xac44, becomes the bytes 44 ac 00 00.
std::string le32(uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}

std::string chunk(const std::string& id, const std::string& body) {
    // The size field counts the body without its pad byte: "abc" is written with size 3 but takes
    // 12 bytes, header included. A reader that steps by the size alone lands one byte early on the
    // next chunk.
    return id + le32(static_cast<uint32_t>(body.size())) + body + std::string(body.size() % 2, '\0');
}

// A format chunk: PCM (or another tag), mono, 22050 samples of 16 bits a second.
std::string fmt(unsigned tag = 1, uint32_t per_second = 44100) {
    // The offsets below count from the chunk's id, so its 16-byte body starts at 8: tag at 8,
    // channels at 10, samples a second at 12, bytes a second at 16. Fields not set stay zero.
    std::string f = chunk("fmt ", std::string(16, '\0'));
    f[8] = static_cast<char>(tag);
    f[10] = 1;
    f.replace(12, 4, le32(22050));
    f.replace(16, 4, le32(per_second));
    return f;
}

std::string riff(const std::string& chunks) {
    // The 4 is the word "WAVE", which the RIFF size includes.
    return "RIFF" + le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

long ms_of(const std::string& bytes) {
    return wave_ms(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

TEST(WaveLength, ReadFromTheHeader) {
    // At 44100 bytes a second this is 1000 ms. The samples start at byte 44 (12 of RIFF, 24 of
    // format, 8 of data header), so the case cut at 44 + 22050 keeps half of them, 500 ms.
    const std::string second(44100, '\x01');
    const std::string data_chunk = chunk("data", second);
    struct {
        const char* what;
        std::string bytes;
        long ms;
    } cases[] = {
        {"one second", riff(fmt() + data_chunk), 1000},
        {"after a chunk of odd length", riff(fmt() + chunk("LIST", "abc") + data_chunk), 1000},
        {"cut short: what the file holds",
         riff(fmt() + data_chunk).substr(0, 44 + 22050), 500},
        {"no samples", riff(fmt() + chunk("data", "")), 0},
        {"text", "not a sound at all\n", -1},
        {"empty", "", -1},
        {"only the RIFF header", riff(""), -1},
        {"not PCM", riff(fmt(3) + data_chunk), -1},
        {"no bytes a second", riff(fmt(1, 0) + data_chunk), -1},
        {"samples before their format", riff(data_chunk + fmt()), -1},
        {"format cut short", riff(fmt()).substr(0, 30), -1},
        {"a chunk longer than the file", riff(fmt() + "LIST" + le32(0xfffffff0u) + data_chunk), -1},
        {"no data chunk", riff(fmt()), -1},
    };
    for (const auto& c : cases) EXPECT_EQ(ms_of(c.bytes), c.ms) << c.what;
}

// The game's own sounds: 16-bit mono at 22050 a second, after a 44-byte header.
TEST(WaveLength, TheGamesSounds) {
    for (const auto& e : std::filesystem::directory_iterator(GLIMMERWICK_SOURCE_DIR "/sfx")) {
        std::ifstream in(e.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The division drops the fraction, so wave_ms has to round down too: 1000 bytes of samples
        // are 22 ms.
        EXPECT_EQ(ms_of(bytes), static_cast<long>((bytes.size() - 44) * 1000 / 44100)) << e.path();
    }
}

}  // namespace
