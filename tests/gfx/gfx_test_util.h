// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers: a 32-bit screen on the dummy driver, pictures made in memory or on disk,
// and a scratch working directory.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

// Opens a 320x240 screen of depth 32 (the dummy driver's own depth is 8, palettised) and
// creates both buffers in its format, as start-up does (freeing any it made before).
void open_video32();

// The milliseconds this thread has spent ready to run but waiting for a processor (0 where
// the kernel does not tell). A test that times drawing subtracts what a busy machine kept
// from it.
double run_queue_wait_ms();

// A software picture in 32-bit ARGB (blended by its alpha: opaque pixels copy exactly).
SDL_Surface* make_argb(int w, int h, Uint32 colour = 0);

// The pixel of a 32-bit surface.
Uint32 pixel32(SDL_Surface* s, int x, int y);
void set_pixel32(SDL_Surface* s, int x, int y, Uint32 value);

// Writes the surface as a PNG file (8-bit RGBA, uncompressed); false when it cannot.
bool save_png(SDL_Surface* s, const std::filesystem::path& file);

// Writes a w x h PNG picture file of one colour. Creates the folders on the way.
void write_picture(const std::filesystem::path& file, int w, int h, Uint8 r = 0, Uint8 g = 0,
                   Uint8 b = 0);

// The game's pictures in their load order (the two font strips not included).
const std::vector<std::string>& picture_files();

// A fresh directory under /tmp that is the working directory while the object lives.
class ScratchDir {
   public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void enter(const std::filesystem::path& sub);  // changes into path()/sub, creating it

   private:
    std::filesystem::path path_;
    std::filesystem::path old_cwd_;
};
