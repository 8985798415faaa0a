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
#include <initializer_list>

#include "gfx/data_files.h"
#include "gfx/printable.h"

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

// What goes between a folder and a name in it: nothing when the folder ends in a slash
// ("../"), so that no path shown has two.
const char* separator(const char* dir) {
    const size_t n = strlen(dir);
    return n > 0 && dir[n - 1] == '/' ? "" : "/";
}

// The largest picture a role can use.
struct bound_t {
    int w, h;
};

// The size a PNG names in its first 24 bytes, read before anything is decoded: a picture far
// too large is refused before the memory for it is taken.
constexpr int png_head_size = 24;

bool png_size(const unsigned char* head, int n, unsigned long* w, unsigned long* h) {
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n != png_head_size || memcmp(head, signature, sizeof signature) != 0) return false;
    const auto be32 = [&](int at) {
        return (static_cast<unsigned long>(head[at]) << 24) | (head[at + 1] << 16) |
               (head[at + 2] << 8) | head[at + 3];
    };
    *w = be32(16);
    *h = be32(20);
    return true;
}

bool png_header(SDL_RWops* rw, unsigned long* w, unsigned long* h) {
    unsigned char head[png_head_size];
    const int start = SDL_RWtell(rw);
    const int n = SDL_RWread(rw, head, 1, sizeof head);
    SDL_RWseek(rw, start, RW_SEEK_SET);
    return png_size(head, n, w, h);
}

// Why a picture of w x h is refused for its bound, or null.
const char* size_refusal(unsigned long w, unsigned long h, int max_w, int max_h) {
    if (w <= static_cast<unsigned long>(max_w) && h <= static_cast<unsigned long>(max_h))
        return nullptr;
    static char why[120];
    snprintf(why, sizeof why, "%lux%lu pixels, larger than it can be used (at most %dx%d)",
             std::min(w, 0x7fffffffUL), std::min(h, 0x7fffffffUL), max_w, max_h);
    return why;
}

// Loads the picture at path, opening nothing but a regular file: a FIFO, a device or a
// socket could block or answer for ever. Returns null and says why when there is none.
// A picture that is read but refused ends the process.
SDL_Surface* load_regular_file(const char* path, const char* datafile, bound_t bound,
                               const char** why) {
    const picture_read_t read = ReadPictureFile(path, bound.w, bound.h);
    if (read.refused) refuse_picture(DATAPATH.data(), datafile, read.why);
    *why = read.why;
    return read.pic;
}

// Every path a picture was looked for at, with why each failed: one line's worth.
struct search_report_t {
    char text[2048] = "";
    size_t length = 0;
};

void report_attempt(search_report_t* report, const char* path, const char* why) {
    char entry[4 * datapath_size + 64];
    char shown[4 * datapath_size + 3];
    snprintf(entry, sizeof entry, "%s (%s)", printable_path(path, shown, sizeof shown), why);
    if (strstr(report->text, entry) != nullptr) return;  // a folder listed twice
    const int n = snprintf(report->text + report->length, sizeof report->text - report->length,
                           "%s%s", report->length ? ", " : "", entry);
    if (n > 0) report->length = std::min(sizeof report->text - 1, report->length + n);
}

// Forms the picture's path under the present data directory and tries to load it. A path
// too long for the buffer is cut off and counts as not found.
SDL_Surface* load_from_datapath(const char* datafile, bound_t bound, char* path, size_t size,
                                search_report_t* report) {
    const int n =
        snprintf(path, size, "%s%sgfx/%s", DATAPATH.data(), separator(DATAPATH.data()), datafile);
    const char* why = "path too long";
    SDL_Surface* pic = nullptr;
    if (n >= 0 && static_cast<size_t>(n) < size)
        pic = load_regular_file(path, datafile, bound, &why);
    if (pic == nullptr) report_attempt(report, path, why);
    return pic;
}

// Reports a picture that cannot be had and ends the process.
[[noreturn]] void cannot_load(const char* path) {
    char shown[4 * datapath_size + 3];
    fprintf(stderr, "Couldn't load %s: %s\n", printable_path(path, shown, sizeof shown),
            SDL_GetError());
    exit(2);
}

// Looks along the data directories: the one named by the user alone, or the install's
// beside the program, the source tree of a program in its build folder, then the fixed list.
SDL_Surface* search(const char* datafile, bound_t bound, char* path, size_t size) {
    search_report_t report;
    SDL_Surface* loaded = load_from_datapath(datafile, bound, path, size, &report);
    if (loaded != nullptr) return loaded;
    if (USERPATH[0] != '\0') {
        fprintf(stderr, "Couldn't load %s from the folder given by %s: %s\n", datafile,
                USERPATH_FROM, report.text);
        exit(2);
    }
    for (const auto* beside : {&EXEPATH, &SOURCEPATH}) {
        if (loaded != nullptr || (*beside)[0] == '\0') continue;
        DATAPATH = *beside;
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
    // The conversion looks colours up in the palette of a picture of one byte a pixel.
    if (f->BitsPerPixel == 8 && (f->palette == nullptr || f->palette->colors == nullptr))
        return false;
    if (pic->w < 0 || pic->h < 0) return false;
    if (pic->w == 0 || pic->h == 0) return true;
    return pic->pixels != nullptr && pic->pitch >= pic->w * f->BytesPerPixel;
}

namespace {

// The checks of a picture decoded: pixels the conversion can read, and a size within bounds.
void check_decoded(picture_read_t* r, int max_w, int max_h) {
    r->refused = false;
    if (r->pic == nullptr) {
        r->why = "not a picture";
        return;
    }
    if (!picture_data_usable(r->pic)) {
        r->why = "the picture's pixel data is inconsistent";
    } else {
        r->why = size_refusal(r->pic->w, r->pic->h, max_w, max_h);
    }
    if (r->why != nullptr) {
        r->refused = true;
        SDL_FreeSurface(r->pic);
        r->pic = nullptr;
    }
}

}  // namespace

picture_read_t ReadPicture(SDL_RWops* rw, int max_w, int max_h) {
    picture_read_t r;
    if (rw == nullptr) {
        r.why = "unreadable";
        return r;
    }
    unsigned long w = 0, h = 0;
    r.refused = true;
    if (!png_header(rw, &w, &h)) {
        r.why = "not a PNG picture";
    } else {
        r.why = size_refusal(w, h, max_w, max_h);
    }
    if (r.why != nullptr) {
        SDL_RWclose(rw);
        return r;
    }
    {
        const quiet_stderr_t quiet;
        r.pic = IMG_LoadPNG_RW(rw);
    }
    SDL_RWclose(rw);
    check_decoded(&r, max_w, max_h);
    return r;
}

namespace {

#ifdef __EMSCRIPTEN__
// A file of the page, whose pictures the browser decodes: the header is read from file,
// which is closed, and the pixels come from the browser by path.
picture_read_t read_page_file(FILE* file, const char* path, int max_w, int max_h) {
    picture_read_t r;
    unsigned char head[png_head_size];
    const int n = static_cast<int>(fread(head, 1, sizeof head, file));
    fclose(file);
    unsigned long w = 0, h = 0;
    r.refused = true;
    r.why = png_size(head, n, &w, &h) ? size_refusal(w, h, max_w, max_h) : "not a PNG picture";
    if (r.why != nullptr) return r;
    // The page's pictures were decoded by the browser when it fetched them, kept by path.
    r.pic = IMG_Load(path);
    check_decoded(&r, max_w, max_h);
    return r;
}
#endif

}  // namespace

picture_read_t ReadPictureFile(const char* path, int max_w, int max_h) {
    picture_read_t r;
    FILE* file = OpenRegularFile(path, 0, &r.why);
    if (file == nullptr) return r;
#ifdef __EMSCRIPTEN__
    return read_page_file(file, path, max_w, max_h);
#else
    return ReadPicture(SDL_RWFromFP(file, 1), max_w, max_h);
#endif
}

void refuse_picture(const char* dir, const char* datafile, const char* why) {
    char shown[4 * datapath_size + 3];
    fprintf(stderr, "Unusable picture %s%sgfx/%s: %s\n", printable_path(dir, shown, sizeof shown),
            separator(dir), datafile, why);
    exit(2);
}

SDL_Surface* LoadImage(const char* datafile, int max_w, int max_h) {
    char path[datapath_size];
    const bound_t bound{max_w, max_h};
    SDL_Surface* loaded = search(datafile, bound, path, sizeof path);
    SDL_Surface* converted = SDL_DisplayFormatAlpha(loaded);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) cannot_load(path);  // found, but not usable in the display format
    return converted;
}
