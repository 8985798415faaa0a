// SPDX-License-Identifier: GPL-3.0-or-later
// A WAV file's header checked and its length read, as both devices check a sound before a
// decoder sees it.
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
    return id + le32(static_cast<uint32_t>(body.size())) + body +
           std::string(body.size() % 2, '\0');
}

std::string le16(unsigned v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8)};
}

// A format chunk's fields; by default the game's own: PCM, mono, 22050 samples of 16 bits a
// second.
struct format_t {
    unsigned tag = 1, channels = 1;
    uint32_t rate = 22050, per_second = 44100;
    unsigned block = 2, bits = 16;
};

std::string fmt(const format_t& f) {
    return chunk("fmt ", le16(f.tag) + le16(f.channels) + le32(f.rate) + le32(f.per_second) +
                             le16(f.block) + le16(f.bits));
}

// PCM (or another tag) with the given bytes a second, the rest the game's own.
std::string fmt(unsigned tag = 1, uint32_t per_second = 44100) {
    format_t f;
    f.tag = tag;
    f.per_second = per_second;
    return fmt(f);
}

std::string riff(const std::string& chunks) {
    // The 4 is the word "WAVE", which the RIFF size includes.
    return "RIFF" + le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

long ms_of(const std::string& bytes) {
    return wave_ms(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

bool header_of(const std::string& bytes, wave_header_t* h) {
    return wave_header(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), h);
}

TEST(WaveLength, ReadFromTheHeader) {
    const std::string second(44100, '\x01');
    const std::string data_chunk = chunk("data", second);
    struct {
        const char* what;
        std::string bytes;
        long ms;
    } cases[] = {
        {"one second", riff(fmt() + data_chunk), 1000},
        {"after a chunk of odd length", riff(fmt() + chunk("LIST", "abc") + data_chunk), 1000},
        {"cut short: what the file holds", riff(fmt() + data_chunk).substr(0, 44 + 22050), 500},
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

// Headers whose numbers a decoder would believe to its harm (a divide by zero, a converter
// that never ends, an allocation of gigabytes), and the plain kinds that are taken.
TEST(WaveLength, OnlyPlainPcmWithNumbersThatAgree) {
    const std::string data_chunk = chunk("data", std::string(88200, '\x01'));
    struct {
        const char* what;
        format_t f;
        long ms;  // -1: refused
    } cases[] = {
        {"the game's own kind", {}, 2000},
        {"8 bits", {1, 1, 22050, 22050, 1, 8}, 4000},
        {"stereo at 44100", {1, 2, 44100, 176400, 4, 16}, 500},
        {"8000 a second", {1, 1, 8000, 16000, 2, 16}, 5512},
        {"48000 a second", {1, 1, 48000, 96000, 2, 16}, 918},
        {"no channels", {1, 0, 22050, 44100, 2, 16}, -1},
        {"no channels and no rate", {1, 0, 0, 0, 0, 16}, -1},
        {"a rate of 0", {1, 1, 0, 44100, 2, 16}, -1},
        {"a rate too low to convert", {1, 1, 100, 200, 2, 16}, -1},
        {"a rate too high", {1, 1, 96000, 192000, 2, 16}, -1},
        {"256 channels, 0 to a decoder that keeps a byte", {1, 256, 22050, 44100, 2, 16}, -1},
        {"three channels", {1, 3, 22050, 132300, 6, 16}, -1},
        {"IMA ADPCM with a block of 0", {0x11, 1, 22050, 11100, 0, 4}, -1},
        {"IMA ADPCM", {0x11, 1, 22050, 11100, 512, 4}, -1},
        {"MS ADPCM", {2, 1, 22050, 11100, 512, 4}, -1},
        {"floats", {3, 1, 22050, 88200, 4, 32}, -1},
        {"4 bits of PCM", {1, 1, 22050, 11025, 1, 4}, -1},
        {"24 bits", {1, 1, 22050, 66150, 3, 24}, -1},
        {"a block that does not fit the samples", {1, 1, 22050, 88200, 4, 16}, -1},
        {"a block of 0", {1, 1, 22050, 44100, 0, 16}, -1},
        {"bytes a second that do not fit", {1, 1, 22050, 1, 2, 16}, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(ms_of(riff(fmt(c.f) + data_chunk)), c.ms) << c.what;
    // A good format after a bad one, or a bad one after a good one: either may be taken.
    EXPECT_EQ(ms_of(riff(fmt(cases[5].f) + fmt() + data_chunk)), -1);
    EXPECT_EQ(ms_of(riff(fmt() + fmt(cases[5].f) + data_chunk)), -1);
}

TEST(WaveLength, TheHeaderSaysWhetherTheSamplesAreAllThere) {
    const std::string whole = riff(fmt() + chunk("data", std::string(100, '\x01')));
    struct {
        const char* what;
        std::string bytes;
        bool whole;
        uint64_t data_bytes;
    } cases[] = {
        {"all there", whole, true, 100},
        {"cut short", whole.substr(0, whole.size() - 10), false, 90},
        {"a length of gigabytes", riff(fmt() + "data" + le32(0xfffffff0u) + "abcd"), false, 4},
    };
    for (const auto& c : cases) {
        wave_header_t h;
        ASSERT_TRUE(header_of(c.bytes, &h)) << c.what;
        EXPECT_EQ(h.whole, c.whole) << c.what;
        EXPECT_EQ(h.data_bytes, c.data_bytes) << c.what;
        EXPECT_EQ(h.channels, 1u) << c.what;
        EXPECT_EQ(h.rate, 22050u) << c.what;
        EXPECT_EQ(h.bits, 16u) << c.what;
    }
}

// Whether a chunk before the samples ends in a pad byte, which a reader that takes none would
// read as the next chunk's first.
TEST(WaveLength, TheHeaderSaysWhetherAChunkBeforeTheSamplesIsPadded) {
    const std::string data_chunk = chunk("data", std::string(101, '\x01'));
    struct {
        const char* what;
        std::string bytes;
        bool padded;
    } cases[] = {
        {"no other chunk", riff(fmt() + data_chunk), false},
        {"a chunk of even length", riff(fmt() + chunk("LIST", "abcd") + data_chunk), false},
        {"a chunk of odd length", riff(fmt() + chunk("LIST", "abc") + data_chunk), true},
        {"one before the format", riff(chunk("LIST", "a") + fmt() + data_chunk), true},
    };
    for (const auto& c : cases) {
        wave_header_t h;
        ASSERT_TRUE(header_of(c.bytes, &h)) << c.what;
        EXPECT_EQ(h.padded, c.padded) << c.what;
        EXPECT_EQ(h.data_bytes, 101u) << c.what;
    }
}

// The game's own sounds: 16-bit mono at 22050 a second, after a 44-byte header.
TEST(WaveLength, TheGamesSounds) {
    for (const auto& e : std::filesystem::directory_iterator(GLIMMERWICK_SOURCE_DIR "/sfx")) {
        std::ifstream in(e.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        EXPECT_EQ(ms_of(bytes), static_cast<long>((bytes.size() - 44) * 1000 / 44100)) << e.path();
    }
}

}  // namespace
