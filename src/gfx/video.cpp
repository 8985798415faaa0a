// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/video.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gfx/pump.h"
#include "gfx/screen_fit.h"
#include "gfx/window_icon.h"
#include "gfx/x11_window.h"
#ifdef __EMSCRIPTEN__
#include "gfx/web/page.h"
#endif

const char* window_class = nullptr;
const char* window_icon = nullptr;
SDL_Surface* Screen = nullptr;
SDL_Surface* Display = nullptr;
SDL_Surface* BackBuffer = nullptr;
SDL_Surface* FadeBuffer = nullptr;
int display_x = 0, display_y = 0;

// A 320x240 surface with the given flags in the pixel format of another, without alpha.
static SDL_Surface* surface_like(const SDL_Surface* like, Uint32 flags) {
    const SDL_PixelFormat* f = like->format;
    return SDL_CreateRGBSurface(flags, screen_width, screen_height, f->BitsPerPixel, f->Rmask,
                                f->Gmask, f->Bmask, 0);
}

// The screen that the game draws into when the window is larger: the display's format and,
// with a palette, its colours, so that its pixels can be copied into the window as they are.
static SDL_Surface* scaled_screen() {
    SDL_Surface* s = surface_like(Display, SDL_SWSURFACE);
    const SDL_Palette* p = Display->format->palette;
    if (s != nullptr && p != nullptr) SDL_SetColors(s, p->colors, 0, p->ncolors);
    return s;
}

// The video drivers SDL would choose from by itself, in its own order, less the ones that
// draw ASCII art in the terminal (aalib, caca) or nothing at all (dummy).
static const char* const display_drivers[] = {"x11",    "dga",   "nanox",    "ipod",  "qtopia",
                                              "wscons", "fbcon", "directfb", "ps2gs", "ps3",
                                              "ggi",    "vgl",   "svgalib"};

namespace {

// An environment variable set for a while, then put back as it was.
struct variable_for_a_while {
    const char* name;
    bool was_set;
    std::string was;
    variable_for_a_while(const char* n, const char* value) : name(n) {
        const char* before = getenv(n);
        was_set = before != nullptr;
        if (was_set) was = before;
        setenv(n, value, 1);
    }
    ~variable_for_a_while() {
        if (was_set) {
            setenv(name, was.c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
};

}  // namespace

// SDL's X11 driver opens an input method as its video starts, only to give the character a
// key types when asked to (SDL_EnableUNICODE), which the game never asks; for it, it sets
// the user's locale for a moment, and Xlib's default input method reads that locale's whole
// Compose table: most of the start's time in Xlib, and most of a megabyte. While the video
// starts, XMODIFIERS names an input method that no server offers, so that none is opened,
// and the locale of that moment is the plain C one, whose tables need no files.
static bool start_video() {
    const variable_for_a_while no_input_method("XMODIFIERS", "@im=glimmerwick-none");
    const variable_for_a_while plain_locale("LC_ALL", "C");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

// Starts SDL's video. A driver named in SDL_VIDEODRIVER is used as it is; otherwise the
// first display driver that works, and with none the game ends: a terminal is no display.
static void init_video() {
    const char* named = getenv("SDL_VIDEODRIVER");
    if (named != nullptr && named[0] != '\0') {
        if (!start_video()) ComplainAndExit();
        return;
    }
    for (const char* driver : display_drivers) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        const bool started = start_video();
        unsetenv("SDL_VIDEODRIVER");
        if (started) return;
    }
    fprintf(stderr,
            "no display: neither an X display nor a framebuffer console could be opened "
            "(SDL_VIDEODRIVER names a driver to use)\n");
    exit(1);
}

namespace {

screen_facts_t facts{};
int scale_asked = 0;  // as display_scale was before init_SDL
int full_now = 0;

// Tells once why an asked scale is not the one opened (a page has no screen to cut it to).
[[maybe_unused]] void say_cut(int full, int s) {
    if (scale_asked <= 0 || s >= scale_asked) return;
    fprintf(stderr, "--scale %d: a %dx%d %s does not fit the %dx%d screen; scale %d instead\n",
            scale_asked, screen_width * scale_asked, screen_height * scale_asked,
            full ? "full screen" : "window", full ? facts.mode_w : facts.desk_w,
            full ? facts.mode_h : facts.desk_h, s);
}

// Sets the mode for a window or the full screen at the scale that suits it; null when the
// display refuses it.
SDL_Surface* set_mode(int full, int* scale) {
    *scale = scale_for(scale_asked, full, facts);
    display_x = display_y = 0;
    return SDL_SetVideoMode(screen_width * *scale, screen_height * *scale, 0,
                            full ? SDL_FULLSCREEN : SDL_RESIZABLE);
}

// A copy of the screen's picture that outlives the mode it was drawn in.
SDL_Surface* kept_screen() {
    SDL_Surface* kept = scaled_screen();
    if (kept != nullptr) SDL_UpperBlit(Screen, nullptr, kept, nullptr);
    return kept;
}

// Puts the kept picture on the new mode, taking it over: as the display itself when the
// display is the screen's own size, else as the screen that the scale enlarges (in the
// display's pixels); then shows all of it.
void bild_einsetzen(SDL_Surface* kept, bool ungeteilt) {
    if (ungeteilt) {
        SDL_UpperBlit(kept, nullptr, Display, nullptr);
        SDL_FreeSurface(kept);
        Screen = Display;
    } else if (kept->format->BytesPerPixel != Display->format->BytesPerPixel) {
        Screen = SDL_ConvertSurface(kept, Display->format, SDL_SWSURFACE);
        SDL_FreeSurface(kept);
        if (Screen == nullptr) ComplainAndExit();
    } else {
        Screen = kept;
    }
    SDL_Rect all{0, 0, screen_width, screen_height};
    UpdateScreenRects(1, &all);
}

}  // namespace

void init_SDL(int fullscreen) {
    catch_quit_signals();  // before SDL starts, which would end the process inside the handler
    if (window_class != nullptr) setenv("SDL_VIDEO_X11_WMCLASS", window_class, 0);
    init_video();
    atexit(SDL_Quit);
    // Once, and only before a mode is set: the desktop's size then becomes the window's.
    static bool facts_read = false;
    if (!facts_read && SDL_GetVideoSurface() == nullptr) {
        facts = read_screen_facts();
        facts_read = true;
    }
    if (window_icon != nullptr) SetWindowIcon(window_icon);

#ifdef __EMSCRIPTEN__
    // The page blows the canvas up itself and gives the pointer in the canvas's pixels.
    const int page = display_scale;
    display_scale = 1;
    Display = SDL_SetVideoMode(screen_width, screen_height, 0, fullscreen ? SDL_FULLSCREEN : 0);
    if (Display == nullptr) ComplainAndExit();
    page_scale(page);  // after the mode, which sets the canvas's size of its own
#else
    scale_asked = display_scale;
    full_now = fullscreen;
    Display = set_mode(fullscreen, &display_scale);
    if (Display == nullptr) ComplainAndExit();
    say_cut(fullscreen, display_scale);
    ShowWindowIcon();
    x11_watch_window();
#endif
    Screen = display_scale == 1 ? Display : scaled_screen();
    if (Screen == nullptr) ComplainAndExit();

    BackBuffer = surface_like(Screen, Screen->flags);
    if (BackBuffer == nullptr)
        fprintf(stderr, "ERROR: Couldn't create BackBuffer: %s\n", SDL_GetError());
    FadeBuffer = surface_like(Screen, Screen->flags);
    if (FadeBuffer == nullptr)
        fprintf(stderr, "ERROR: Couldn't create FadeBuffer: %s\n", SDL_GetError());
}

void SwitchFullScreen() {
    if (Screen == nullptr || !facts.can_switch) return;
    // The old display surface goes with the old mode: a screen drawn straight into it is
    // copied first.
    SDL_Surface* kept = Screen == Display ? kept_screen() : Screen;
    if (kept == nullptr) return;
    int scale = 1;
    SDL_Surface* d = set_mode(!full_now, &scale);
    if (d != nullptr) {
        full_now = !full_now;
    } else {
        d = set_mode(full_now, &scale);  // back to what it was
        if (d == nullptr) ComplainAndExit();
    }
    Display = d;
    display_scale = scale;
    bild_einsetzen(kept, scale == 1);
}

int window_scale() {
    if (Display == nullptr || !full_now) return display_scale;
    return scale_for(scale_asked, 0, facts);
}

void ResizeWindow(int w, int h) {
    if (Screen == nullptr || full_now || w <= 0 || h <= 0) return;
    // Never below the screen's size, which the picture is drawn whole into: a window that the
    // desktop keeps smaller shows its top left part.
    if (w < screen_width) w = screen_width;
    if (h < screen_height) h = screen_height;
    if (w == Display->w && h == Display->h) return;
    SDL_Surface* kept = Screen == Display ? kept_screen() : Screen;
    if (kept == nullptr) return;
    SDL_Surface* d = SDL_SetVideoMode(w, h, 0, SDL_RESIZABLE);
    if (d == nullptr) {
        fprintf(stderr, "the window cannot be made %dx%d: %s\n", w, h, SDL_GetError());
        d = SDL_SetVideoMode(Display->w, Display->h, 0, SDL_RESIZABLE);  // as it was
        if (d == nullptr) ComplainAndExit();
        w = d->w;
        h = d->h;
    }
    Display = d;
    SDL_FillRect(Display, nullptr, SDL_MapRGB(Display->format, 0, 0, 0));  // the border
    SDL_UpdateRect(Display, 0, 0, 0, 0);
    display_scale = fitting_scale(w, h);
    display_x = (w - screen_width * display_scale) / 2;
    display_y = (h - screen_height * display_scale) / 2;
    bild_einsetzen(kept, w == screen_width && h == screen_height);
}

void ComplainAndExit() {
    fprintf(stderr, "Problem: %s\n", SDL_GetError());
    exit(1);
}

void lock() {
    if (Screen != nullptr && SDL_MUSTLOCK(Screen)) SDL_LockSurface(Screen);
}

void unlock() {
    if (Screen != nullptr && SDL_MUSTLOCK(Screen)) SDL_UnlockSurface(Screen);
}

void WindowToScreen(int* x, int* y) {
    *x -= display_x;
    *y -= display_y;
    if (*x < 0 || *y < 0) {
        *x = *y = -2 * screen_width;
        return;
    }
    if (display_scale <= 1) return;
    *x /= display_scale;
    *y /= display_scale;
}

void GetPointer(int* x, int* y) {
    SDL_GetMouseState(x, y);
    WindowToScreen(x, y);
}
