// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and playing the sounds on the disk audio driver: what is heard lands in a file.
#include "sound/sound.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string lesen(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The samples of a sound file: what follows its 44-byte header (the generator writes plain
// PCM WAV files).
std::string samples(const fs::path& wav) {
    return lesen(wav).substr(44);
}

// Writes bytes over a sound file's own at an offset of its 44-byte header.
void ueberschreiben(const fs::path& wav, std::streamoff at, const std::string& bytes) {
    std::fstream f(wav, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(at);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A sound file with two readings: RIFF pads a chunk of odd length with a byte, which a
// reader that takes none reads as the next chunk's first. Padded, it is a JUNK chunk, then the
// game's own format and samples; unpadded, a LIST chunk from the pad byte on, then inside the
// JUNK chunk a format of no channels and a rate of 0, and samples.
std::string zwei_lesarten() {
    const auto le32 = [](uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    const auto format = [&](const std::string& body) { return "fmt " + le32(16) + body; };
    const std::string samples = "data" + le32(400) + std::string(400, '\0');
    const std::string pcm("\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0", 16);
    const std::string innen =
        format(std::string("\x01\0", 2) + std::string(12, '\0') + std::string("\x10\0", 2)) +
        samples;
    const std::string chunks = "WAVELIST" + le32(1) + "x" + "L" + "IST\x09" + std::string(4, '\0') +
                               "JUNK" + le32(static_cast<uint32_t>(innen.size())) + innen +
                               format(pcm) + samples;
    return "RIFF" + le32(static_cast<uint32_t>(chunks.size())) + chunks;
}

size_t wie_oft(const std::string& text, const std::string& teil) {
    size_t n = 0;
    for (size_t at = text.find(teil); at != std::string::npos; at = text.find(teil, at + 1)) {
        if (at % 2 == 0) n++;
    }
    return n;
}

// A data folder with a copy of the sounds, and a file for what is heard.
class Sound : public testing::Test {
   protected:
    fs::path ordner, daten, gehoert;

    void SetUp() override {
        char vorlage[] = "/tmp/glimmerwick-sound-XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        ordner = vorlage;
        daten = ordner / "data";
        fs::create_directories(daten);
        fs::copy(fs::path(GLIMMERWICK_SOURCE_DIR) / "sfx", daten / "sfx");
        gehoert = ordner / "heard.raw";
        setenv("SDL_DISKAUDIOFILE", gehoert.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "23", 1);  // a buffer as often as it would play
        sound_wanted = 1;
    }
    void TearDown() override {
        sound_stop();
        if (sound_toggle_mute()) sound_toggle_mute();  // unmuted for the next test
        sound_wanted = 0;
        fs::remove_all(ordner);
    }
};

TEST_F(Sound, NotWantedOpensNoDevice) {
    sound_wanted = 0;
    EXPECT_FALSE(sound_start(daten.c_str()));
    sound_play(klang_t::press);
    sound_stop();
    EXPECT_FALSE(fs::exists(gehoert));
}

TEST_F(Sound, EveryFaultLeavesTheGameSilentWithOneLine) {
    struct fall {
        const char* name;
        std::function<void(const fs::path& sfx)> schaden;
        const char* zeile;  // the line after the data folder
    };
    const fall faelle[] = {
        {"no sounds at all", [](const fs::path& sfx) { fs::remove_all(sfx); },
         "/sfx/slide.wav: missing"},
        {"a folder in a file's place",
         [](const fs::path& sfx) {
             fs::remove(sfx / "draw.wav");
             fs::create_directory(sfx / "draw.wav");
         },
         "/sfx/draw.wav: not a regular file"},
        {"larger than any sound may be",
         [](const fs::path& sfx) {
             std::ofstream(sfx / "loss.wav", std::ios::binary | std::ios::app)
                 << std::string(klang_bytes_max, '\0');
         },
         "/sfx/loss.wav: too long"},
        {"cut off after the header",
         [](const fs::path& sfx) { fs::resize_file(sfx / "warning.wav", 20); },
         "/sfx/warning.wav: not a sound"},
        {"unreadable",
         [](const fs::path& sfx) { fs::permissions(sfx / "press.wav", fs::perms::none); },
         "/sfx/press.wav: unreadable"},
        // Headers the mixer's decoder would believe: each crashed it or made it ask for more
        // memory than there is.
        {"no channels and a rate of 0",
         [](const fs::path& sfx) { ueberschreiben(sfx / "slide.wav", 22, std::string(6, '\0')); },
         "/sfx/slide.wav: not a sound"},
        {"IMA ADPCM with a block of 0",
         [](const fs::path& sfx) {
             ueberschreiben(sfx / "blast2.wav", 20, std::string("\x11\0", 2));
             ueberschreiben(sfx / "blast2.wav", 32, std::string("\0\0\x04\0", 4));
         },
         "/sfx/blast2.wav: not a sound"},
        {"MS ADPCM with blocks of a few samples",
         [](const fs::path& sfx) {
             ueberschreiben(sfx / "win.wav", 20, std::string("\x02\0", 2));
             ueberschreiben(sfx / "win.wav", 32, std::string("\x01\0\x04\0", 4));
         },
         "/sfx/win.wav: not a sound"},
        {"samples cut short of their length",
         [](const fs::path& sfx) {
             ueberschreiben(sfx / "draw.wav", 40, std::string("\xf0\xff\xff\xff", 4));
         },
         "/sfx/draw.wav: not a sound"},
        {"a chunk of odd length, read otherwise by a reader that takes no pad byte",
         [](const fs::path& sfx) {
             std::ofstream(sfx / "slide.wav", std::ios::binary | std::ios::trunc)
                 << zwei_lesarten();
         },
         "/sfx/slide.wav: not a sound"},
    };
    for (const fall& f : faelle) {
        SetUp();
        f.schaden(daten / "sfx");
        if (std::string(f.name) == "unreadable" && geteuid() == 0) {
            TearDown();
            continue;  // root reads it anyway
        }
        testing::internal::CaptureStderr();
        EXPECT_FALSE(sound_start(daten.c_str())) << f.name;
        const std::string fehler = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(sound_on()) << f.name;
        EXPECT_EQ(fehler, "No sound: " + daten.string() + f.zeile + "\n") << f.name;
        TearDown();
    }
}

TEST_F(Sound, AMissingDriverIsOneLine) {
    setenv("SDL_AUDIODRIVER", "nonesuch", 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sound_start(daten.c_str()));
    const std::string fehler = testing::internal::GetCapturedStderr();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    EXPECT_EQ(fehler.find("No sound: the audio device cannot be opened: "), 0u) << fehler;
    EXPECT_EQ(fehler.find('\n'), fehler.size() - 1) << fehler;
    EXPECT_NE(fehler.find("\"nonesuch\""), std::string::npos) << fehler;
}

// Muting silences the sounds after it; unmuting lets them be heard again. Each sound is
// played whole, sample for sample.
TEST_F(Sound, MuteSilencesUntilUnmuted) {
    ASSERT_TRUE(sound_start(daten.c_str()));
    const auto spielen = [] {
        sound_play(klang_t::press);
        usleep(150 * 1000);  // the press lasts 25 ms; the driver writes every 23
    };
    spielen();
    EXPECT_EQ(sound_toggle_mute(), 1);
    spielen();
    EXPECT_EQ(sound_toggle_mute(), 0);
    spielen();
    sound_stop();
    EXPECT_EQ(wie_oft(lesen(gehoert), samples(daten / "sfx" / "press.wav")), 2u);
}

}  // namespace
