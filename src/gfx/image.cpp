// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/image.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The install location of the pictures' folder, set by the build from the install prefix.
#ifndef GLIMMERWICK_DATADIR
#define GLIMMERWICK_DATADIR "/usr/local/share/glimmerwick"
#endif
static_assert(sizeof(GLIMMERWICK_DATADIR) <= datapath_size,
              "the install location must fit the data directory's buffer");

std::array<char, datapath_size> DATAPATH = {GLIMMERWICK_DATADIR};

const std::array<std::array<char, datapath_size>, path_count> PATH = {{
    {GLIMMERWICK_DATADIR},
    {"."},
    {"../"},
    {"Glimmerwick.app/Contents/Resources"},
    {GLIMMERWICK_DATADIR},
}};

namespace {

// Why no picture came from one path: what a player can act on.
const char* open_failure(int err) {
    if (err == ENOENT || err == ENOTDIR) return "missing";
    if (err == EACCES || err == EPERM) return "unreadable";
    return strerror(err);
}

// The extension of a file name, the picture library's hint for formats without a signature.
[[maybe_unused]] const char* extension(const char* name) {  // not needed in the browser
    const char* dot = strrchr(name, '.');
    return dot ? dot + 1 : "";
}

// The largest picture a role can use.
struct bound_t {
    int w, h;
};

// Refuses a picture larger than its bound, naming it under the present data directory.
void check_size(const char* datafile, int w, int h, bound_t bound) {
    if (w <= bound.w && h <= bound.h) return;
    char why[120];
    snprintf(why, sizeof why, "%dx%d pixels, larger than it can be used (at most %dx%d)", w, h,
             bound.w, bound.h);
    refuse_picture(DATAPATH.data(), datafile, why);
}

// A PNG file names its size in its first 24 bytes: a picture far too large is refused
// before it is decoded.
void check_png_header(FILE* file, const char* datafile, bound_t bound) {
    unsigned char head[24];
    const size_t n = fread(head, 1, sizeof head, file);
    rewind(file);
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < sizeof head || memcmp(head, signature, sizeof signature) != 0) return;
    const auto be32 = [&](int at) {
        return (static_cast<unsigned long>(head[at]) << 24) | (head[at + 1] << 16) |
               (head[at + 2] << 8) | head[at + 3];
    };
    const unsigned long w = be32(16), h = be32(20);
    if (w > static_cast<unsigned long>(bound.w) || h > static_cast<unsigned long>(bound.h))
        check_size(datafile, static_cast<int>(std::min(w, 0x7fffffffUL)),
                   static_cast<int>(std::min(h, 0x7fffffffUL)), bound);
}

// Loads the picture at path, opening nothing but a regular file: a FIFO, a device or a
// socket could block or answer for ever. Returns null and says why when there is none.
SDL_Surface* load_regular_file(const char* path, const char* datafile, bound_t bound,
                               const char** why) {
    struct stat st;
    if (stat(path, &st) != 0) {
        *why = open_failure(errno);
        return nullptr;
    }
    if (!S_ISREG(st.st_mode)) {
        *why = "not a regular file";
        return nullptr;
    }
    // Opened without blocking and checked again, in case the file was swapped meanwhile.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *why = open_failure(errno);
        return nullptr;
    }
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        *why = "not a regular file";
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* file = fdopen(fd, "rb");
    if (file == nullptr) {
        close(fd);
        *why = "unreadable";
        return nullptr;
    }
    check_png_header(file, datafile, bound);
#ifdef __EMSCRIPTEN__
    // The page's pictures were decoded by the browser when it fetched them, kept by path.
    fclose(file);
    SDL_Surface* pic = IMG_Load(path);
#else
    SDL_Surface* pic = IMG_LoadTyped_RW(SDL_RWFromFP(file, 1), 1, const_cast<char*>(extension(path)));
#endif
    if (pic == nullptr) *why = "not a picture";
    return pic;
}

// Every path a picture was looked for at, with why each failed: one line's worth.
struct search_report_t {
    char text[2048] = "";
    size_t length = 0;
};

void report_attempt(search_report_t* report, const char* path, const char* why) {
    char entry[datapath_size + 64];
    snprintf(entry, sizeof entry, "%s (%s)", path, why);
    if (strstr(report->text, entry) != nullptr) return;  // a folder listed twice
    const int n = snprintf(report->text + report->length, sizeof report->text - report->length,
                           "%s%s", report->length ? ", " : "", entry);
    if (n > 0) report->length = std::min(sizeof report->text - 1, report->length + n);
}

// Forms the picture's path under the present data directory and tries to load it. A path
// too long for the buffer is cut off and counts as not found.
SDL_Surface* load_from_datapath(const char* datafile, bound_t bound, char* path, size_t size,
                                search_report_t* report) {
    const int n = snprintf(path, size, "%s/gfx/%s", DATAPATH.data(), datafile);
    const char* why = "path too long";
    SDL_Surface* pic = nullptr;
    if (n >= 0 && static_cast<size_t>(n) < size) pic = load_regular_file(path, datafile, bound, &why);
    if (pic == nullptr) report_attempt(report, path, why);
    return pic;
}

// Reports a picture that cannot be had and ends the process.
[[noreturn]] void cannot_load(const char* path) {
    fprintf(stderr, "Couldn't load %s: %s\n", path, SDL_GetError());
    exit(2);
}

// Looks along the data directories: the one named by the user alone, or the install's
// beside the program and then the fixed list.
SDL_Surface* search(const char* datafile, bound_t bound, char* path, size_t size) {
    search_report_t report;
    SDL_Surface* loaded = load_from_datapath(datafile, bound, path, size, &report);
    if (loaded != nullptr) return loaded;
    if (USERPATH[0] != '\0') {
        fprintf(stderr, "Couldn't load %s from the folder given by %s: %s\n", datafile,
                USERPATH_FROM, report.text);
        exit(2);
    }
    if (EXEPATH[0] != '\0') {
        DATAPATH = EXEPATH;
        loaded = load_from_datapath(datafile, bound, path, size, &report);
    }
    for (int i = 0; loaded == nullptr && i < path_count; ++i) {
        DATAPATH = PATH[i];
        loaded = load_from_datapath(datafile, bound, path, size, &report);
    }
    if (loaded == nullptr) {
        fprintf(stderr, "Couldn't load %s: tried %s\n", datafile, report.text);
        exit(2);
    }
    return loaded;
}

}  // namespace

bool picture_data_usable(const SDL_Surface* pic) {
    const SDL_PixelFormat* f = pic->format;
    if (f == nullptr || f->BitsPerPixel < 8 || f->BitsPerPixel > 32) return false;
    if (f->BytesPerPixel < 1 || f->BytesPerPixel > 4) return false;
    if (pic->w < 0 || pic->h < 0) return false;
    if (pic->w == 0 || pic->h == 0) return true;
    return pic->pixels != nullptr && pic->pitch >= pic->w * f->BytesPerPixel;
}

void refuse_picture(const char* dir, const char* datafile, const char* why) {
    fprintf(stderr, "Unusable picture %s/gfx/%s: %s\n", dir, datafile, why);
    exit(2);
}

SDL_Surface* LoadImage(const char* datafile, int max_w, int max_h) {
    char path[datapath_size];
    const bound_t bound{max_w, max_h};
    SDL_Surface* loaded = search(datafile, bound, path, sizeof path);
    if (!picture_data_usable(loaded)) {
        SDL_SetError("the picture's pixel data is inconsistent");
        cannot_load(path);
    }
    check_size(datafile, loaded->w, loaded->h, bound);

    SDL_Surface* converted = SDL_DisplayFormatAlpha(loaded);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) cannot_load(path);  // found, but not usable in the display format
    return converted;
}
