// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx_test_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "gfx/video.h"

namespace fs = std::filesystem;

static SDL_Surface* buffer_like(const SDL_Surface* screen) {
    const SDL_PixelFormat* f = screen->format;
    return SDL_CreateRGBSurface(screen->flags, 320, 240, f->BitsPerPixel, f->Rmask, f->Gmask,
                                f->Bmask, 0);
}

void open_video32() {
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

Uint32 pixel32(SDL_Surface* s, int x, int y) {
    return *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

void set_pixel32(SDL_Surface* s, int x, int y, Uint32 value) {
    *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4) = value;
}

void write_picture(const fs::path& file, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    ASSERT_EQ(SDL_SaveBMP(s, file.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
}

ScratchDir::ScratchDir() : old_cwd_(fs::current_path()) {
    std::string name = (fs::temp_directory_path() / "glimmerwick-test-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) std::abort();
    path_ = name;
    fs::current_path(path_);
}

ScratchDir::~ScratchDir() {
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
