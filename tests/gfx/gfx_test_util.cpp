// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "gfx/video.h"

namespace fs = std::filesystem;

// Gives the drawing tests a 32-bit screen with two matching buffers, direct access to pixels,
// pictures written as PNG and a temporary directory to work in. open_video32 fills the globals
// Screen, BackBuffer and FadeBuffer, so it has to run before drawing on them. write_picture paints
// a surface and hands it to save_png, which builds the PNG in memory without an image library.
// ScratchDir moves the working directory of the whole process, so relative paths land inside it
// until its destructor goes back.
static SDL_Surface* buffer_like(const SDL_Surface* screen) {
    const SDL_PixelFormat* f = screen->format;
    return SDL_CreateRGBSurface(screen->flags, 320, 240, f->BitsPerPixel, f->Rmask, f->Gmask,
                                f->Bmask, 0);
}

void open_video32() {
    // A failed ASSERT leaves only this function; the calling test runs on unless it checks for the
    // failure.
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER), 0) << SDL_GetError();
    Screen = SDL_SetVideoMode(320, 240, 32, 0);
    ASSERT_NE(Screen, nullptr) << SDL_GetError();
    // Start-up may have made buffers in the old mode's format already.
    SDL_FreeSurface(BackBuffer);
    SDL_FreeSurface(FadeBuffer);
    BackBuffer = buffer_like(Screen);
    FadeBuffer = buffer_like(Screen);
    ASSERT_NE(BackBuffer, nullptr);
    ASSERT_NE(FadeBuffer, nullptr);
}

// The kernel's count is cumulative and in nanoseconds, so callers subtract two readings; 2500000
// gives 2.5 ms. Where it cannot be read, both readings are 0 and nothing is deducted.
double run_queue_wait_ms() {
    std::ifstream f("/proc/thread-self/schedstat");
    unsigned long long on_cpu = 0, waiting = 0;
    if (!(f >> on_cpu >> waiting)) return 0.0;
    return static_cast<double>(waiting) / 1e6;
}

SDL_Surface* make_argb(int w, int h, Uint32 colour) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00ff0000, 0x0000ff00,
                                          0x000000ff, 0xff000000);
    SDL_FillRect(s, nullptr, colour);
    return s;
}

// Needs a surface of 4 bytes per pixel and coordinates inside it, as nothing is checked; pitch
// counts bytes, not pixels.
Uint32 pixel32(SDL_Surface* s, int x, int y) {
    return *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

void set_pixel32(SDL_Surface* s, int x, int y, Uint32 value) {
    *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4) = value;
}

namespace {

Uint32 crc32_of(const std::string& bytes) {
    Uint32 c = 0xffffffffu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; k++) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xffffffffu;
}

// Highest byte first, as PNG wants: 320 becomes 00 00 01 40.
void put32(std::string* s, Uint32 v) {
    for (int k = 24; k >= 0; k -= 8) *s += static_cast<char>((v >> k) & 0xff);
}

// The length counts the data alone, while the checksum covers the type as well.
void chunk(std::string* png, const char* type, const std::string& data) {
    put32(png, static_cast<Uint32>(data.size()));
    const std::string body = type + data;
    *png += body;
    put32(png, crc32_of(body));
}

}  // namespace

bool save_png(SDL_Surface* s, const fs::path& file) {
    // Rows of RGBA, each after its filter byte (none), in a zlib stream of stored blocks.
    std::string raw;
    for (int y = 0; y < s->h; y++) {
        raw += '\0';
        for (int x = 0; x < s->w; x++) {
            const Uint8* p =
                static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
            Uint32 v = 0;
            // Copies just the pixel's own bytes, so a 24-bit surface is not read past its last
            // pixel.
            memcpy(&v, p, s->format->BytesPerPixel);
            Uint8 r, g, b, a;
            SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
            raw += {static_cast<char>(r), static_cast<char>(g), static_cast<char>(b),
                    static_cast<char>(a)};
        }
    }
    std::string z = "\x78\x01";
    // A stored block holds at most 65535 bytes. A 320x240 picture has 240 * 1281 = 307440 raw
    // bytes: four full blocks and one of 45300.
    for (size_t at = 0;; at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        z += static_cast<char>(last ? 1 : 0);
        // Length and its complement go low byte first, unlike the PNG fields.
        z += {static_cast<char>(n & 0xff), static_cast<char>(n >> 8), static_cast<char>(~n & 0xff),
              static_cast<char>((~n >> 8) & 0xff)};
        z += raw.substr(at, n);
        if (last) break;
    }
    // Adler-32 runs over the raw rows, without the block headers.
    Uint32 a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(&z, b << 16 | a);
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string head;
    put32(&head, static_cast<Uint32>(s->w));
    put32(&head, static_cast<Uint32>(s->h));
    head += {8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, no filter choice, no interlace
    chunk(&png, "IHDR", head);
    chunk(&png, "IDAT", z);
    chunk(&png, "IEND", "");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << png;
    return static_cast<bool>(out);
}

void write_picture(const fs::path& file, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    ASSERT_TRUE(save_png(s, file)) << file;
    SDL_FreeSurface(s);
}

ScratchDir::ScratchDir() : old_cwd_(fs::current_path()) {
    std::string name = (fs::temp_directory_path() / "glimmerwick-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so name then holds the real path.
    if (mkdtemp(name.data()) == nullptr) std::abort();
    path_ = name;
    fs::current_path(path_);
}

ScratchDir::~ScratchDir() {
    // Leaves the directory before deleting it; the error code keeps remove_all from throwing in a
    // destructor.
    fs::current_path(old_cwd_);
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void ScratchDir::enter(const fs::path& sub) {
    fs::create_directories(path_ / sub);
    fs::current_path(path_ / sub);
}

const std::vector<std::string>& picture_files() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> f = {"black.png",    "white.png",  "select.png",       "board.png",
                                      "wood.png",     "button.png", "button-light.png", "bauer.png",
                                      "laeufer.png",  "koenig.png", "dame.png",         "turm.png",
                                      "springer.png", "atom.png",   "atom-rot.png"};
        for (int i = 1; i <= 15; ++i) f.push_back("anim" + std::to_string(i) + ".png");
        return f;
    }();
    return files;
}
